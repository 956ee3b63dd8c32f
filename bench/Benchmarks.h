#pragma once

/// Each prints its rows of the report. docs/performance.md explains how they measure.
namespace twinpath::bench {

/// The fullest board with stars flying: the whole frame against bare SDL, and the game's share of it.
void MeasureBoard();
/// Every frame of the gallery's tours: the most draw calls and the slowest frame.
void MeasureScreens();
void MeasureHint();
/// Speed and memory over 200 levels.
void MeasureLongPlay();
/// The real program in a window: its launch, its memory, and what it costs when idle or minimised.
void MeasureWindow();

}  // namespace twinpath::bench
