#pragma once

#include "VersionInfo.h"

#include <QMetaType>
#include <QString>
#include <QUrl>
#include <variant>

// Where checking for and downloading an update stands; what the update sheet shows. Views switch on
// kind() and read the value that belongs to that case; the other accessors then return empty values.
class UpdateCheckState {
public:
    // In this order: the cases that carry a value, then the plain ones.
    enum class Kind { upToDate, available, error, downloading, downloaded, idle, checking };

    UpdateCheckState() = default; // idle

    static UpdateCheckState upToDate(const QString& current);
    static UpdateCheckState available(const VersionInfo& info);
    static UpdateCheckState error(const QString& message);
    static UpdateCheckState downloading(double progress);
    static UpdateCheckState downloaded(const QUrl& fileURL);
    static UpdateCheckState idle();
    static UpdateCheckState checking();

    Kind kind() const { return Kind(m_value.index()); }

    QString current() const;  // upToDate: this program's version text
    VersionInfo info() const; // available: the whole version document
    QString message() const;  // error: the text shown to the user
    double progress() const;  // downloading: the fraction done, 0 to 1
    QUrl fileURL() const;     // downloaded: the saved file

    // Same case, and: the same text (upToDate, error), the same versionNumber (available; the
    // other fields of the document do not count), the same progress, the same file.
    friend bool operator==(const UpdateCheckState& a, const UpdateCheckState& b)
    {
        return a.m_value == b.m_value;
    }

private:
    struct UpToDate {
        QString current;
        bool operator==(const UpToDate&) const = default;
    };
    struct Available {
        VersionInfo info;
        bool operator==(const Available& other) const
        {
            return info.versionNumber == other.info.versionNumber;
        }
    };
    struct Error {
        QString message;
        bool operator==(const Error&) const = default;
    };
    struct Downloading {
        double progress = 0;
        bool operator==(const Downloading&) const = default;
    };
    struct Downloaded {
        QUrl fileURL;
        bool operator==(const Downloaded&) const = default;
    };
    struct Idle {
        bool operator==(const Idle&) const = default;
    };
    struct Checking {
        bool operator==(const Checking&) const = default;
    };
    // The alternatives are in the order of Kind.
    using Value = std::variant<UpToDate, Available, Error, Downloading, Downloaded, Idle, Checking>;

    explicit UpdateCheckState(Value value)
        : m_value(std::move(value))
    {
    }

    Value m_value = Idle{};
};

Q_DECLARE_METATYPE(UpdateCheckState)
