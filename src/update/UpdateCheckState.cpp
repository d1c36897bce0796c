/*
 * Builds and reads the states of the update check. Each factory wraps its value in the private
 * struct of its case, and the position of that struct in the variant is what kind() reports. The
 * accessors do not throw for another case but return an empty value, so kind() has to be checked
 * first: progress() is 0.0 for an idle state as well as for a download that has just begun.
 */
#include "UpdateCheckState.h"

UpdateCheckState UpdateCheckState::upToDate(const QString& current)
{
    return UpdateCheckState(UpToDate{current});
}

UpdateCheckState UpdateCheckState::available(const VersionInfo& info)
{
    return UpdateCheckState(Available{info});
}

UpdateCheckState UpdateCheckState::error(const QString& message)
{
    // Error and UpToDate both hold a single string; their separate types keep the two cases apart
    // in the variant.
    return UpdateCheckState(Error{message});
}

UpdateCheckState UpdateCheckState::downloading(double progress)
{
    return UpdateCheckState(Downloading{progress});
}

UpdateCheckState UpdateCheckState::downloaded(const QUrl& fileURL)
{
    return UpdateCheckState(Downloaded{fileURL});
}

UpdateCheckState UpdateCheckState::idle()
{
    return UpdateCheckState(Idle{});
}

UpdateCheckState UpdateCheckState::checking()
{
    return UpdateCheckState(Checking{});
}

QString UpdateCheckState::current() const
{
    // get_if gives null when the variant holds another case, which leads to the empty result.
    const auto* value = std::get_if<UpToDate>(&m_value);
    return value ? value->current : QString();
}

VersionInfo UpdateCheckState::info() const
{
    const auto* value = std::get_if<Available>(&m_value);
    return value ? value->info : VersionInfo();
}

QString UpdateCheckState::message() const
{
    const auto* value = std::get_if<Error>(&m_value);
    return value ? value->message : QString();
}

double UpdateCheckState::progress() const
{
    const auto* value = std::get_if<Downloading>(&m_value);
    return value ? value->progress : 0.0;
}

QUrl UpdateCheckState::fileURL() const
{
    const auto* value = std::get_if<Downloaded>(&m_value);
    return value ? value->fileURL : QUrl();
}
