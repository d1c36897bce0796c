// The pure parts of the update check: reading the version document, comparing states, and
// reading the stored launch-check choice.
#include "AutoCheckSetting.h"
#include "UpdateCheckState.h"
#include "UpdateStateText.h"
#include "VersionInfoDecoding.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Checks the decoding of version documents, the equality of update states and the reading of the
// stored auto-check value, all without network or settings storage. Qt Test finds the private
// slots through the meta-object and pairs a test with its table by name: it runs X_data() first,
// then X() once per row. A row's columns reach the test through QFETCH, so names and types must
// agree in both. Decoding tests build their input with document(), which varies one valid JSON
// text.
class TestUpdateLogic : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decodesTheFullDocument();
    void decodingFaults_data();
    void decodingFaults();
    void versionNumbers_data();
    void versionNumbers();
    void stateEquality_data();
    void stateEquality();
    void storedAutoCheck_data();
    void storedAutoCheck();
};

namespace {

// A valid document; `replace` swaps the text of one field (the key and its value) for another.
QByteArray document(const QByteArray& field = {}, const QByteArray& replacement = {})
{
    // Callers replace parts of this text by exact match, so its spacing, line breaks and
    // indentation matter to the rows below.
    QByteArray json = R"({
        "versionNumber": 10400,
        "versionText": "1.4.0",
        "date": "March 3, 2025",
        "minSysReq": "macOS 13",
        "releaseNotes": ["Faster refresh", "Fixes"],
        "download": {"mac": "https://updates.example.com/Vantorel-1.4.0.dmg"}
    })";
    // QByteArray::replace changes every occurrence, so a field text must be unique in the
    // document: "10400" stands only in versionNumber, and the quoted "mac" does not match "macOS
    // 13". A text that is not found leaves the document valid, which makes a fault row fail rather
    // than pass unnoticed.
    if (!field.isEmpty())
        json.replace(field, replacement);
    return json;
}

} // namespace

void TestUpdateLogic::decodesTheFullDocument()
{
    QString error;
    // Adds an unknown top-level key and an unknown "win" entry ahead of "mac"; decoding must
    // ignore both. The replacement ends in a comma so that the original "mac" entry follows on as
    // valid JSON.
    const auto info =
        decodeVersionInfo(document(R"("download": {)",
                                   R"("future": {"x": [1, null]}, "download": {"win": "https://x/y.exe", )"),
                          &error);
    // QVERIFY2 leaves the function on failure, so the dereferences below are reached only when
    // there is a value.
    QVERIFY2(info, qPrintable(error));
    QCOMPARE(info->versionNumber, 10400);
    QCOMPARE(info->versionText, u"1.4.0"_s);
    QCOMPARE(info->date, u"March 3, 2025"_s);
    QCOMPARE(info->minSysReq, u"macOS 13"_s);
    QCOMPARE(info->releaseNotes, QStringList({u"Faster refresh"_s, u"Fixes"_s}));
    QCOMPARE(info->download.mac, u"https://updates.example.com/Vantorel-1.4.0.dmg"_s);

    // An empty list is valid and gives empty notes, whereas a plain text in its place is rejected
    // in the fault table.
    const auto noNotes = decodeVersionInfo(document(R"(["Faster refresh", "Fixes"])", "[]"), &error);
    QVERIFY2(noNotes, qPrintable(error));
    QVERIFY(noNotes->releaseNotes.isEmpty());
}

void TestUpdateLogic::decodingFaults_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("reason"); // what the message must say

    QTest::newRow("not JSON") << QByteArray("<html>502 Bad Gateway</html>") << u"not valid JSON"_s;
    QTest::newRow("empty body") << QByteArray() << u"not valid JSON"_s;
    QTest::newRow("top level is a list") << QByteArray("[1, 2]") << u"not a JSON object"_s;
    // The trailing comma goes with the field. Left behind, it would make the document invalid JSON
    // and the row would meet the wrong message.
    QTest::newRow("missing minSysReq")
        << document(R"("minSysReq": "macOS 13",)", "") << u"\"minSysReq\" is missing"_s;
    // As the last field, download takes the comma before it. The raw string spans a line break and
    // has to repeat the document's indentation exactly.
    QTest::newRow("missing download") << document(R"(,
        "download": {"mac": "https://updates.example.com/Vantorel-1.4.0.dmg"})",
                                                  "")
                                      << u"\"download\" is missing"_s;
    // Renaming the key leaves a well-formed download object without "mac"; the message must give
    // the nested path, not just the key.
    QTest::newRow("missing mac") << document(R"("mac")", R"("win")") << u"\"download.mac\" is missing"_s;
    QTest::newRow("null date") << document(R"("March 3, 2025")", "null") << u"\"date\" is null"_s;
    QTest::newRow("number as text") << document(R"("versionText": "1.4.0")", R"("versionText": 140)")
                                    << u"\"versionText\" is not a string"_s;
    QTest::newRow("versionNumber as a string")
        << document("10400", R"("10400")") << u"\"versionNumber\" is not a number"_s;
    // Only a real fraction is refused: 10400.0 is accepted as 10400 in the versionNumbers rows.
    QTest::newRow("versionNumber with a fraction")
        << document("10400", "10400.5") << u"\"versionNumber\" is not a whole number"_s;
    // One more than the largest qint64, 9223372036854775807, so it must be reported and not
    // wrapped or clamped.
    QTest::newRow("versionNumber beyond 64 bits")
        << document("10400", "9223372036854775808") << u"\"versionNumber\" is out of range"_s;
    QTest::newRow("versionNumber true")
        << document("10400", "true") << u"\"versionNumber\" is not a number"_s;
    QTest::newRow("notes as text") << document(R"(["Faster refresh", "Fixes"])", R"("Fixes")")
                                   << u"\"releaseNotes\" is not a list"_s;
    // The message counts entries from 1: the number 2 sits at index 1 and is reported as entry 2.
    QTest::newRow("a note that is a number")
        << document(R"(["Faster refresh", "Fixes"])", R"(["Fixes", 2])")
        << u"\"releaseNotes\" has an entry that is not a string (entry 2)"_s;
    QTest::newRow("download as text")
        << document(R"({"mac": "https://updates.example.com/Vantorel-1.4.0.dmg"})", R"("https://x")")
        << u"\"download\" is not an object"_s;
}

void TestUpdateLogic::decodingFaults()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, reason);
    QString error;
    QVERIFY(!decodeVersionInfo(json, &error));
    // The common opening must come first, while the row's reason may stand anywhere after it,
    // since the table holds only the telling part of the message.
    QVERIFY2(error.startsWith(u"The update information could not be read: "_s), qPrintable(error));
    QVERIFY2(error.contains(reason), qPrintable(error));
}

void TestUpdateLogic::versionNumbers_data()
{
    // The literal is pasted into the JSON as raw text, so the decoder sees the spelling itself,
    // such as 1.04e4, and not a number already converted by Qt.
    QTest::addColumn<QByteArray>("literal");
    QTest::addColumn<qint64>("expected");

    QTest::newRow("plain") << QByteArray("10301") << qint64(10301);
    QTest::newRow("whole with a point") << QByteArray("10400.0") << qint64(10400);
    QTest::newRow("exponent") << QByteArray("1.04e4") << qint64(10400);
    QTest::newRow("negative") << QByteArray("-1") << qint64(-1);
    // A double has 53 bits of precision and would round this value up to 9223372036854775808, so
    // the row passes only if the integer is carried exactly.
    QTest::newRow("largest") << QByteArray("9223372036854775807") << std::numeric_limits<qint64>::max();
    QTest::newRow("smallest") << QByteArray("-9223372036854775808") << std::numeric_limits<qint64>::min();
}

void TestUpdateLogic::versionNumbers()
{
    QFETCH(QByteArray, literal);
    QFETCH(qint64, expected);
    QString error;
    const auto info = decodeVersionInfo(document("10400", literal), &error);
    QVERIFY2(info, qPrintable(error));
    QCOMPARE(info->versionNumber, expected);
}

void TestUpdateLogic::stateEquality_data()
{
    QTest::addColumn<UpdateCheckState>("a");
    QTest::addColumn<UpdateCheckState>("b");
    QTest::addColumn<bool>("equal");

    // sameNumber differs from first in text and notes, otherNumber only in its number. Together
    // they show that available states compare by versionNumber alone among these fields.
    VersionInfo first;
    first.versionNumber = 10400;
    first.versionText = u"1.4.0"_s;
    VersionInfo sameNumber = first;
    sameNumber.versionText = u"1.4.0 (rebuilt)"_s;
    sameNumber.releaseNotes = {u"Other notes"_s};
    VersionInfo otherNumber = first;
    otherNumber.versionNumber = 10401;
    const QUrl file = QUrl::fromLocalFile(u"/tmp/a.dmg"_s);

    using S = UpdateCheckState;
    // A default-constructed state must equal idle().
    QTest::newRow("idle") << S::idle() << S() << true;
    QTest::newRow("checking") << S::checking() << S::checking() << true;
    QTest::newRow("idle and checking") << S::idle() << S::checking() << false;
    QTest::newRow("same current") << S::upToDate(u"1.3.0"_s) << S::upToDate(u"1.3.0"_s) << true;
    QTest::newRow("other current") << S::upToDate(u"1.3.0"_s) << S::upToDate(u"1.2.0"_s) << false;
    QTest::newRow("same number, other text") << S::available(first) << S::available(sameNumber) << true;
    QTest::newRow("other number") << S::available(first) << S::available(otherNumber) << false;
    QTest::newRow("same message") << S::error(u"x"_s) << S::error(u"x"_s) << true;
    QTest::newRow("other message") << S::error(u"x"_s) << S::error(u"y"_s) << false;
    // Both states carry the same text, so this row fails if the comparison looks at the text
    // without the kind of state.
    QTest::newRow("error and up to date, same text")
        << S::error(u"1.3.0"_s) << S::upToDate(u"1.3.0"_s) << false;
    QTest::newRow("same progress") << S::downloading(0.25) << S::downloading(0.25) << true;
    QTest::newRow("other progress") << S::downloading(0.25) << S::downloading(0.5) << false;
    QTest::newRow("same file") << S::downloaded(file) << S::downloaded(file) << true;
    QTest::newRow("other file") << S::downloaded(file) << S::downloaded(QUrl::fromLocalFile(u"/tmp/b.dmg"_s))
                                << false;
}

void TestUpdateLogic::stateEquality()
{
    QFETCH(UpdateCheckState, a);
    QFETCH(UpdateCheckState, b);
    QFETCH(bool, equal);
    // Checking both orders and != catches a comparison that is not symmetric or an inequality that
    // disagrees with equality.
    QCOMPARE(a == b, equal);
    QCOMPARE(b == a, equal);
    QCOMPARE(a != b, !equal);
}

void TestUpdateLogic::storedAutoCheck_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("expected");

    // Nothing stored means the check is on, so a first start without settings has it enabled.
    QTest::newRow("nothing stored") << QVariant() << true;
    QTest::newRow("false") << QVariant(false) << false;
    QTest::newRow("true") << QVariant(true) << true;
    // What a text settings file gives back for a stored boolean.
    QTest::newRow("false as written to a file") << QVariant(u"false"_s) << false;
    QTest::newRow("true as written to a file") << QVariant(u"true"_s) << true;
    // Unrecognised values fall back to on. A plain QVariant::toBool() would turn the number 0 into
    // false, so this row pins down the difference.
    QTest::newRow("other text") << QVariant(u"no"_s) << true;
    QTest::newRow("number zero") << QVariant(0) << true;
}

void TestUpdateLogic::storedAutoCheck()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, expected);
    QCOMPARE(AutoCheckSetting::fromStored(stored), expected);
}

// The guiless main creates a QCoreApplication, so the tests need no display. The moc output is
// included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestUpdateLogic)
#include "tst_updatelogic.moc"
