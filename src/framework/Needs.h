#pragma once

/// What the framework needs to know of the folders that come after it. `app/Needs.cpp` defines these.
namespace twinpath::Needs {

/// True while no cloud account is in use.
bool IsSaveLocal();

/// The user record's music and sound switches.
bool UserWantsMusic();
bool UserWantsSound();

}  // namespace twinpath::Needs
