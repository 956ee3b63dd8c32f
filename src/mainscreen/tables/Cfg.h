#pragma once

/// Tables other than those of `DataCfg`. Each of them is loaded by the manager that reads it.
namespace twinpath::Cfg {

inline void Init() {}

}  // namespace twinpath::Cfg
