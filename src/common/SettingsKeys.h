#pragma once

// The keys of every setting the program stores in the application's settings. The password is not
// among them: it lives in the system's credential store only.
namespace SettingsKeys {

inline constexpr char fmsadminPath[] = "fmsadminPath";
inline constexpr char username[] = "fmsadminUsername";
inline constexpr char forceDisconnect[] = "forceDisconnect";
inline constexpr char disconnectMessage[] = "disconnectMessage";
inline constexpr char appAppearance[] = "appAppearance";
inline constexpr char autoCheckForUpdatesOnLaunch[] = "autoCheckForUpdatesOnLaunch";
inline constexpr char keepRunningInTray[] = "keepRunningInTray";
inline constexpr char notifyStatusChanges[] = "notifyStatusChanges";
inline constexpr char healthDiskWarningPercent[] = "healthDiskWarningPercent";
inline constexpr char healthDiskWarningGigabytes[] = "healthDiskWarningGigabytes";
inline constexpr char healthDiskProblemPercent[] = "healthDiskProblemPercent";
inline constexpr char healthDiskProblemGigabytes[] = "healthDiskProblemGigabytes";
inline constexpr char healthBackupWarningHours[] = "healthBackupWarningHours";
inline constexpr char healthBackupProblemHours[] = "healthBackupProblemHours";
inline constexpr char healthCertificateWarningDays[] = "healthCertificateWarningDays";
inline constexpr char healthCertificateProblemDays[] = "healthCertificateProblemDays";
inline constexpr char healthBackupFolders[] = "healthBackupFolders";
inline constexpr char healthHttpsPort[] = "healthHttpsPort";
inline constexpr char clientListSize[] = "clientListSize";
inline constexpr char appLanguage[] = "appLanguage";
inline constexpr char passwordOnCommandLine[] = "passwordOnCommandLine";
// The client list's columns the user showed and hid, by the tool's titles.
inline constexpr char clientListColumns[] = "clientListColumns";
inline constexpr char clientListHiddenColumns[] = "clientListHiddenColumns";

} // namespace SettingsKeys
