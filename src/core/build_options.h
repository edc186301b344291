#pragma once

namespace reeflark {

// Chosen when the game is built (see CMakePresets.json) and never changed while it runs.
struct BuildHelper_Asset {
  enum class AndroidExportType { APK, AppBundle, AndroidStudioProject };
  enum class iOSProvisioningProfileType { Dev, Release };

  // Of the app and of its saves. Below 1.301 the game would migrate its own saves.
  float Version = 1.4F;
  int BundleVersion = 0;
  bool Development_Build = false;
  bool China_Build = false;
  bool Attatch_Profiler = false;
  bool Godmod = false;
  bool TesterMod = false;
  bool Debug_Log = false;

  // For a phone build's packaging; the running game reads none of these.
  AndroidExportType androidExportType = AndroidExportType::APK;
  bool androidTargetARM64 = true;
  bool androidTargetARMv7 = true;
  bool BuildAndRun = false;
  int iosBuildTargetArchitecture = 1;
  iOSProvisioningProfileType _iOSProvisioningProfileType = iOSProvisioningProfileType::Dev;
};

}  // namespace reeflark
