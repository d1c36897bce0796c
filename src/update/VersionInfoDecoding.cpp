#include "VersionInfoDecoding.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Reads the fields one by one and remembers the first fault; after a fault every read returns an
// empty value, so the caller checks `fault` once at the end.
class FieldReader {
public:
    QString fault;

    QString string(const QJsonObject& object, const QString& key, const QString& path)
    {
        const QJsonValue value = required(object, key, path);
        if (value.isUndefined())
            return {};
        if (!value.isString()) {
            fail(path, QCoreApplication::translate("VersionInfoDecoding", "\"%1\" is not a string"));
            return {};
        }
        return value.toString();
    }

    // A JSON number with an integral value that fits a signed 64-bit integer. The JSON reader keeps
    // an integer literal that fits as an integer and everything else (fractions, exponents, huge
    // literals) as a double, which is accepted only when it is whole and inside the range.
    qint64 integer(const QJsonObject& object, const QString& key, const QString& path)
    {
        const QJsonValue value = required(object, key, path);
        if (value.isUndefined())
            return 0;
        if (!value.isDouble()) {
            fail(path, QCoreApplication::translate("VersionInfoDecoding", "\"%1\" is not a number"));
            return {};
        }
        const QVariant variant = value.toVariant();
        if (variant.typeId() == QMetaType::LongLong)
            return variant.toLongLong();
        const double number = value.toDouble();
        if (std::trunc(number) != number) {
            fail(path, QCoreApplication::translate("VersionInfoDecoding", "\"%1\" is not a whole number"));
            return {};
        }
        // 2^63 is exactly representable as a double, and every whole double below it fits.
        constexpr double limit = 9223372036854775808.0;
        if (number < -limit || number >= limit) {
            fail(path, QCoreApplication::translate("VersionInfoDecoding", "\"%1\" is out of range"));
            return {};
        }
        return qint64(number);
    }

    QStringList strings(const QJsonObject& object, const QString& key, const QString& path)
    {
        const QJsonValue value = required(object, key, path);
        if (value.isUndefined())
            return {};
        if (!value.isArray()) {
            fail(path, QCoreApplication::translate("VersionInfoDecoding", "\"%1\" is not a list"));
            return {};
        }
        QStringList lines;
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            if (!array.at(i).isString()) {
                fail(path,
                     QCoreApplication::translate("VersionInfoDecoding",
                                                 "\"%1\" has an entry that is not a string (entry %2)"),
                     int(i + 1));
                return {};
            }
            lines.append(array.at(i).toString());
        }
        return lines;
    }

    QJsonObject object(const QJsonObject& parent, const QString& key, const QString& path)
    {
        const QJsonValue value = required(parent, key, path);
        if (value.isUndefined())
            return {};
        if (!value.isObject()) {
            fail(path, QCoreApplication::translate("VersionInfoDecoding", "\"%1\" is not an object"));
            return {};
        }
        return value.toObject();
    }

private:
    // The value under `key`, or undefined after a fault (a missing key and a null are faults).
    QJsonValue required(const QJsonObject& object, const QString& key, const QString& path)
    {
        if (!fault.isEmpty())
            return QJsonValue(QJsonValue::Undefined);
        const QJsonValue value = object.value(key);
        if (value.isUndefined())
            fail(path, QCoreApplication::translate("VersionInfoDecoding", "\"%1\" is missing"));
        else if (value.isNull())
            fail(path, QCoreApplication::translate("VersionInfoDecoding", "\"%1\" is null"));
        else
            return value;
        return QJsonValue(QJsonValue::Undefined);
    }

    // `what` names the field as %1 and, for a list, the entry as %2.
    void fail(const QString& path, const QString& what, int entry = 0)
    {
        fault = entry ? what.arg(path).arg(entry) : what.arg(path);
    }
};

} // namespace

std::optional<VersionInfo> decodeVersionInfo(const QByteArray& json, QString* error)
{
    const auto failWith = [error](const QString& reason) {
        if (error)
            *error = QCoreApplication::translate("VersionInfoDecoding",
                                                 "The update information could not be read: %1.")
                         .arg(reason);
        return std::nullopt;
    };

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return failWith(
            QCoreApplication::translate("VersionInfoDecoding", "it is not valid JSON (%1 at offset %2)")
                .arg(parseError.errorString())
                .arg(parseError.offset));
    if (!document.isObject())
        return failWith(QCoreApplication::translate("VersionInfoDecoding", "it is not a JSON object"));

    const QJsonObject root = document.object();
    FieldReader read;
    VersionInfo info;
    info.versionNumber = read.integer(root, u"versionNumber"_s, u"versionNumber"_s);
    info.versionText = read.string(root, u"versionText"_s, u"versionText"_s);
    info.date = read.string(root, u"date"_s, u"date"_s);
    info.minSysReq = read.string(root, u"minSysReq"_s, u"minSysReq"_s);
    info.releaseNotes = read.strings(root, u"releaseNotes"_s, u"releaseNotes"_s);
    const QJsonObject download = read.object(root, u"download"_s, u"download"_s);
    info.download.mac = read.string(download, u"mac"_s, u"download.mac"_s);
    if (!read.fault.isEmpty())
        return failWith(read.fault);
    return info;
}
