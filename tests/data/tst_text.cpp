/*
 * Checks the CP1250 conversion and the handling of line ends in text files. cp1250::encode and
 * decode are compared with the system's iconv, so the table is not tested against itself. A
 * character without a code becomes a question mark in encode, while bezKodu finds it and odmitnuti
 * words the refusal. For whole files, textfile::zakoduj joins lines into bytes and
 * textfile::dekoduj splits them again.
 */
#include "data/cp1250.h"
#include "data/textfile.h"

#include <QtTest>

#include <iconv.h>

using namespace data;

namespace {

// The system's converter, as an independent reference for the table.
QByteArray iconvConvert(const char *to, const char *from, const QByteArray &in)
{
    // An empty result stands for both failures, no such converter and input it cannot convert; the
    // loop over single bytes takes it to mean an undefined byte.
    iconv_t cd = iconv_open(to, from);
    if (cd == iconv_t(-1))
        return {};
    // A CP1250 character needs at most three bytes in UTF-8, so four for each input byte are
    // enough.
    QByteArray out(in.size() * 4 + 4, '\0');
    char *src = const_cast<char *>(in.constData());
    size_t srcLeft = size_t(in.size());
    char *dst = out.data();
    size_t dstLeft = size_t(out.size());
    const size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    if (r == size_t(-1))
        return {};
    // dstLeft counts the unused bytes: one input byte gets a buffer of 8, and a two-byte result
    // leaves 6, so 2 remain.
    out.truncate(out.size() - qsizetype(dstLeft));
    return out;
}

} // namespace

class TestText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyDefinedByteMatchesSystemConverter();
    void czechTextBothWays();
    void unmappableBecomesQuestionMark();
    void firstCharacterWithoutCode_data();
    void firstCharacterWithoutCode();
    void linesEndWithCrLf();
    void readsAnyLineEnd_data();
    void readsAnyLineEnd();
};

void TestText::everyDefinedByteMatchesSystemConverter()
{
    for (int b = 0x20; b < 0x100; ++b) {
        const QByteArray in(1, char(b));
        const QByteArray utf8 = iconvConvert("UTF-8", "CP1250", in);
        if (utf8.isEmpty())
            continue;  // undefined in the page
        QCOMPARE(cp1250::decode(in), QString::fromUtf8(utf8));
        QCOMPARE(cp1250::encode(QString::fromUtf8(utf8)), in);
    }
}

void TestText::czechTextBothWays()
{
    const QString text = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy – ŽŠČŘĎŤŇ");
    const QByteArray bytes = cp1250::encode(text);
    QCOMPARE(bytes, iconvConvert("CP1250", "UTF-8", text.toUtf8()));
    QCOMPARE(cp1250::decode(bytes), text);
}

void TestText::unmappableBecomesQuestionMark()
{
    QCOMPARE(cp1250::encode(u"a\u4E2Db"), QByteArray("a?b"));
}

void TestText::firstCharacterWithoutCode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("znak");
    QTest::newRow("Czech") << QStringLiteral("Žluťoučký kůň, € 5 °") << QString();
    QTest::newRow("Greek omega") << QStringLiteral("Ondřejov Ω") << QStringLiteral("Ω");
    QTest::newRow("the first of two") << QStringLiteral("Pavel 東京") << QStringLiteral("東");
    // This character takes two UTF-16 units, and bezKodu must return both, not half of the pair.
    QTest::newRow("beyond the BMP") << QStringLiteral("a\U0001F600b") << QStringLiteral("\U0001F600");
    QTest::newRow("empty") << QString() << QString();
}

// The refusal names the character (whole, with its code point) and the field.
void TestText::firstCharacterWithoutCode()
{
    QFETCH(QString, text);
    QFETCH(QString, znak);
    QCOMPARE(cp1250::bezKodu(text), znak);
    const std::optional<QString> zprava = cp1250::odmitnuti(text, QStringLiteral("Pozorovatel"));
    QCOMPARE(zprava.has_value(), !znak.isEmpty());
    if (zprava) {
        QVERIFY2(zprava->contains(u'„' + znak + u'“') && zprava->contains(QStringLiteral("„Pozorovatel“")), qPrintable(*zprava));
        // At least four hexadecimal digits: 東 is named as U+6771, the character beyond the BMP as
        // U+1F600.
        QVERIFY2(zprava->contains(QStringLiteral("U+%1").arg(znak.toUcs4()[0], 4, 16, QLatin1Char('0')).toUpper()), qPrintable(*zprava));
    }
}

void TestText::linesEndWithCrLf()
{
    // An empty line still gets its own CR LF, and the last line is closed too.
    QCOMPARE(textfile::zakoduj({QStringLiteral("Přístroj"), QString(), QStringLiteral("80")}),
             QByteArray("P\xF8\xEDstroj\r\n\r\n80\r\n"));
}

void TestText::readsAnyLineEnd_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QStringList {"a", "b"};
    // An unclosed last line is kept, while the closing line end in the row above adds no empty
    // third line.
    QTest::newRow("lf, last open") << QByteArray("a\nb") << QStringList {"a", "b"};
    QTest::newRow("empty lines") << QByteArray("\r\n\r\nc") << QStringList {"", "", "c"};
    QTest::newRow("cr") << QByteArray("x\ry") << QStringList {"x", "y"};
}

void TestText::readsAnyLineEnd()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(textfile::dekoduj(bytes), lines);
}

QTEST_APPLESS_MAIN(TestText)
#include "tst_text.moc"
