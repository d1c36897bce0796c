#include "VersionInfoDecoding.h"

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
            fail(path, u"is not a string"_s);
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
            fail(path, u"is not a number"_s);
            return {};
        }
        const QVariant variant = value.toVariant();
        if (variant.typeId() == QMetaType::LongLong)
            return variant.toLongLong();
        const double number = value.toDouble();
        if (std::trunc(number) != number) {
            fail(path, u"is not a whole number"_s);
            return {};
        }
        // 2^63 is exactly representable as a double, and every whole double below it fits.
        constexpr double limit = 9223372036854775808.0;
        if (number < -limit || number >= limit) {
            fail(path, u"is out of range"_s);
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
            fail(path, u"is not a list"_s);
            return {};
        }
        QStringList lines;
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            if (!array.at(i).isString()) {
                fail(path, u"has an entry that is not a string (entry %1)"_s.arg(i + 1));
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
            fail(path, u"is not an object"_s);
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
            fail(path, u"is missing"_s);
        else if (value.isNull())
            fail(path, u"is null"_s);
        else
            return value;
        return QJsonValue(QJsonValue::Undefined);
    }

    void fail(const QString& path, const QString& what) { fault = u'"' + path + u"\" "_s + what; }
};

} // namespace

std::optional<VersionInfo> decodeVersionInfo(const QByteArray& json, QString* error)
{
    const auto failWith = [error](const QString& reason) {
        if (error)
            *error = u"The update information could not be read: "_s + reason + u'.';
        return std::nullopt;
    };

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return failWith(
            u"it is not valid JSON (%1 at offset %2)"_s.arg(parseError.errorString()).arg(parseError.offset));
    if (!document.isObject())
        return failWith(u"it is not a JSON object"_s);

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
