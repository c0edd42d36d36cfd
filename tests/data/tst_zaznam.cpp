/*
 * Pins the byte layout of the 1774-byte record and the rules computed from its fields. Raw bytes
 * go in through fromBytes and come back out through toBytes, so a field that moves or a reader
 * that alters what it reads shows up as a byte difference. The layout slots run in both
 * directions, from bytes to fields and from fields to bytes. The later slots check conversions,
 * the type lookup, normalisation and the two ways of preparing a blank record. Each slot builds
 * its own records, so their order does not matter.
 */
#include "data/zaznam.h"

#include <QtTest>

using namespace data;

namespace {

// Stores the low byte first: 705 is 0x02C1 and becomes C1 02. The array must already reach off +
// 1.
void putWord(QByteArray &b, int off, quint16 v)
{
    b[off] = char(v & 0xFF);
    b[off + 1] = char(v >> 8);
}

// Inverse of putWord. The quint8 casts matter where char is signed: without them the byte EF of
// 0xBEEF would sign-extend and overwrite the high half.
quint16 word(const QByteArray &b, int off)
{
    return quint16(quint8(b[off]) | quint8(b[off + 1]) << 8);
}

// Writes a length byte followed by the characters, and leaves the rest of the field as it was.
// Nothing here checks the field's capacity, so a longer text would run into the next field.
void putString(QByteArray &b, int off, QByteArrayView s)
{
    b[off] = char(s.size());
    for (qsizetype i = 0; i < s.size(); ++i)
        b[off + 1 + int(i)] = s[i];
}

// Copies the bytes unexamined, so out-of-range lengths and counts reach the record as they are.
// The array must hold at least sizeof z bytes.
TZaznam fromBytes(const QByteArray &b)
{
    TZaznam z;
    std::memcpy(&z, b.constData(), sizeof z);
    return z;
}

// The explicit size keeps the zero bytes inside the record from ending the copy early.
QByteArray toBytes(const TZaznam &z)
{
    return QByteArray(reinterpret_cast<const char *>(&z), sizeof z);
}

} // namespace

// A slot ending in _data supplies rows to the slot of the same name, which Qt Test then runs once
// for each row.
class TestZaznam : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsEveryFieldAtItsOffset();
    void writesEveryFieldAtItsOffset();
    void shortStringClampsAndKeepsBytes();
    void countsAboveFortyReadAsForty();
    void mcIntoshTypes();
    void vertexPacking_data();
    void vertexPacking();
    void distanceConversion_data();
    void distanceConversion();
    void totalAreaRoundsHalfToEven_data();
    void totalAreaRoundsHalfToEven();
    void hemisphereOnlyGroups();
    void radiusWord_data();
    void radiusWord();
    void specialMarkerNormalisation_data();
    void specialMarkerNormalisation();
    void normalisation();
    void newRecordInitialisation();
    void emptyRecord();
};

// Gives neighbouring fields different values, so that a field read from the wrong offset fails its
// comparison.
void TestZaznam::readsEveryFieldAtItsOffset()
{
    QByteArray b(1774, '\0');
    putString(b, 0, "23.12.2026");
    b[11] = 3; b[12] = 4; b[13] = 5; b[14] = 40; b[15] = 2;
    putWord(b, 16, 705); putWord(b, 18, 3); putWord(b, 20, 14); putWord(b, 22, 44);
    putWord(b, 24, 7); putWord(b, 26, 2319); putWord(b, 28, 276);
    // The first and last of the four reserved bytes, 30 to 33, mark both ends of that gap.
    b[30] = 'r'; b[33] = 's';
    putString(b, 34, "Nov\xE1k");
    putString(b, 65, "Brno");
    putString(b, 86, znackaZvlastni());
    putString(b, 107, "12345");
    putWord(b, 126, 1125);
    // slot 40 (the last) and slot 1
    for (const int k : {1, 40}) {
        // Slots are 40 bytes each from offset 128: slot 1 starts at 128 and slot 40 at 1688,
        // ending at 1728 where the summary begins.
        const int s = 128 + 40 * (k - 1);
        putString(b, s, "Dkc");
        b[s + 4] = 12; b[s + 5] = 3;
        const quint16 words[] = {3599, 1250, 200, 5, 1001, 70, 46207, 9, 300, 11};
        // Adding k makes the two slots differ, so mixing them up is noticed: the first word is
        // 3600 in slot 1 and 3639 in slot 40.
        for (int i = 0; i < 10; ++i)
            putWord(b, s + 6 + 2 * i, quint16(words[i] + k));
        for (int v = 0; v < 6; ++v)
            putWord(b, s + 26 + 2 * v, quint16(1000 * (v + 1) + k));
        b[s + 38] = 'x'; b[s + 39] = 'y';
    }
    putWord(b, 1728, 705);
    // Eight words for the north from 1730, then eight for the south from 1746. The values 10 to 17
    // and 20 to 27 tell both the half and the position within it.
    for (int i = 0; i < 8; ++i) {
        putWord(b, 1730 + 2 * i, quint16(10 + i));
        putWord(b, 1746 + 2 * i, quint16(20 + i));
    }
    putWord(b, 1762, 3); putWord(b, 1764, 14); putWord(b, 1766, 44); putWord(b, 1768, 7);
    b[1770] = 3; b[1771] = 4; b[1772] = 5;

    const TZaznam z = fromBytes(b);
    QCOMPARE(z.datum.text(), QStringLiteral("23.12.2026"));
    QCOMPARE(int(z.pp), 3); QCOMPARE(int(z.obr), 4); QCOMPARE(int(z.q), 5);
    QCOMPARE(int(z.pocskupin), 40); QCOMPARE(int(z.pocfakuli), 2);
    QCOMPARE(int(z.cas), 705); QCOMPARE(int(z.gc), 3); QCOMPARE(int(z.fc), 14);
    QCOMPARE(int(z.rc), 44); QCOMPARE(int(z.fpole), 7);
    QCOMPARE(int(z.rotace), 2319); QCOMPARE(int(z.l0), 276);
    QCOMPARE(z.rezerva[0], quint8('r')); QCOMPARE(z.rezerva[3], quint8('s'));
    QCOMPARE(z.pozorovatel.text(), QStringLiteral("Novák"));
    QCOMPARE(z.stanice.text(), QStringLiteral("Brno"));
    QCOMPARE(z.zvlastni.text(), QStringLiteral("zvlášťní"));
    QVERIFY(jeZvlastni(z));
    QCOMPARE(z.plochaFakuli.text(), QStringLiteral("12345"));
    QCOMPARE(int(z.polomer), 1125);
    for (const int k : {1, 40}) {
        const TSkupina &s = z.skupiny(k);
        QCOMPARE(s.typ.text(), QStringLiteral("Dkc"));
        QCOMPARE(int(s.pocet), 12); QCOMPARE(int(s.spen), 3);
        QCOMPARE(int(s.uhel), 3599 + k); QCOMPARE(int(s.vzd), 1250 + k);
        QCOMPARE(int(s.plocha), 200 + k); QCOMPARE(int(s.malych), 5 + k);
        QCOMPARE(int(s.cislo), 1001 + k); QCOMPARE(int(s.cislorot), 70 + k);
        QCOMPARE(int(s.pomocna1), (46207 + k) & 0xFFFF); QCOMPARE(int(s.plocha1), 9 + k);
        QCOMPARE(int(s.pomocna2), 300 + k); QCOMPARE(int(s.plocha2), 11 + k);
        for (int v = 1; v <= 6; ++v)
            QCOMPARE(int(z.fakule(k).vrchol(v)), 1000 * v + k);
        // The accessors count slots from 1, the raw array from 0.
        QCOMPARE(z.slot[k - 1].rezerva[0], quint8('x'));
    }
    QCOMPARE(int(z.souhrn.cas), 705);
    QCOMPARE(int(z.souhrn.sever.g), 10); QCOMPARE(int(z.souhrn.sever.plochak), 17);
    QCOMPARE(int(z.souhrn.jih.g), 20); QCOMPARE(int(z.souhrn.jih.rb), 25);
    QCOMPARE(int(z.souhrn.jih.plochak), 27);
    QCOMPARE(int(z.souhrn.gc), 3); QCOMPARE(int(z.souhrn.fpole), 7);
    QCOMPARE(int(z.souhrn.pp), 3); QCOMPARE(int(z.souhrn.q), 5);
    // Comparing the whole record also covers the bytes no line above reads, such as the second
    // reserved byte of a slot.
    QCOMPARE(toBytes(z), b);
}

// The opposite direction: fields are set through the record's members and looked up at fixed
// offsets. Starting from a zeroed record keeps unset bytes defined.
void TestZaznam::writesEveryFieldAtItsOffset()
{
    TZaznam z {};
    z.datum.setText(u"01.01.2000");
    z.pocskupin = 1;
    z.pocfakuli = 40;
    // The two halves differ, so swapped bytes would be caught.
    z.cas = 0x1234;
    z.fpole = 0xBEEF;
    z.l0 = 359;
    z.pozorovatel.setText(u"Šťastný");
    z.stanice.setText(u"Ondřejov");
    z.plochaFakuli.setText(u"77");
    z.polomer = 0x0102;
    // Has to be a reference; with a copy the assignments below would not reach z.
    TSkupina &s = z.skupiny(2);
    s.typ.setText(u"Fkc");
    s.pocet = 200;
    s.plocha2 = 0xA0B0;
    z.fakule(39).vrchol(6) = 46207;
    z.souhrn.jih.plochak = 0x0C0D;
    z.souhrn.nula = 0;
    z.souhrn.q = 9;

    const QByteArray b = toBytes(z);
    QCOMPARE(b.size(), 1774);
    // The literal is split because a hex escape takes in every hex digit that follows, and the
    // date starts with one. The names below are split before a and e for the same reason.
    QCOMPARE(b.mid(0, 11), QByteArray("\x0A" "01.01.2000"));
    QCOMPARE(int(b[14]), 1); QCOMPARE(int(b[15]), 40);
    QCOMPARE(word(b, 16), quint16(0x1234));
    QCOMPARE(word(b, 24), quint16(0xBEEF));
    QCOMPARE(word(b, 28), quint16(359));
    // Accented letters take one byte each, as in Windows-1250, so the seven letters of the name
    // give a length byte of 7.
    QCOMPARE(b.mid(34, 8), QByteArray("\x07" "\x8A\x9D" "astn\xFD"));
    QCOMPARE(b.mid(65, 9), QByteArray("\x08" "Ond\xF8" "ejov"));
    QCOMPARE(b.mid(107, 3), QByteArray("\x02" "77"));
    QCOMPARE(word(b, 126), quint16(0x0102));
    QCOMPARE(b.mid(128 + 40, 5), QByteArray("\x03" "Fkc" "\xC8"));
    QCOMPARE(word(b, 128 + 40 + 24), quint16(0xA0B0));
    // Slot 39 starts at 128 + 40 * 38 = 1648, its vertices 26 bytes later, and the sixth vertex 10
    // bytes after that, at 1684.
    QCOMPARE(word(b, 128 + 40 * 38 + 26 + 10), quint16(46207));
    QCOMPARE(word(b, 1728 + 18 + 14), quint16(0x0C0D));
    QCOMPARE(int(b[1772]), 9);
    QCOMPARE(fromBytes(b).skupiny(2).typ.text(), QStringLiteral("Fkc"));
}

// A length byte above the capacity is limited when read, not when stored: 200 reads as 10, while
// the record still gives back the byte 200. Merely loading and saving such a record therefore does
// not alter it.
void TestZaznam::shortStringClampsAndKeepsBytes()
{
    QByteArray b(1774, 'A');
    b[0] = char(200);  // length byte far above the capacity of 10
    TZaznam z = fromBytes(b);
    QCOMPARE(z.datum.length(), 10);
    QCOMPARE(z.datum.text(), QStringLiteral("AAAAAAAAAA"));
    QCOMPARE(toBytes(z), b);

    ShortString<3> s {};
    std::memcpy(s.znaky, "xyz", 3);
    s.setBytes("ab");
    QCOMPARE(s.text(), QStringLiteral("ab"));
    QCOMPARE(s.znaky[2], 'z');  // characters past the length are left alone
    // Setting a text longer than the capacity cuts it to the first three characters.
    s.setText(u"abcdef");
    QCOMPARE(s.text(), QStringLiteral("abc"));
}

// There are 40 slots, so a count read as at most 40 keeps a loop over the slots within the array.
// The stored 41 and 255 survive in the bytes.
void TestZaznam::countsAboveFortyReadAsForty()
{
    QByteArray b(1774, '\0');
    b[14] = char(41);
    b[15] = char(255);
    const TZaznam z = fromBytes(b);
    QCOMPARE(int(z.pocskupin), 40);
    QCOMPARE(int(z.pocfakuli), 40);
    QCOMPARE(toBytes(z), b);
}

// Positions count from 1, which leaves 0 free to mean no such type. The *** that a new record puts
// in its slots is such a case, and so is a text of the wrong length.
void TestZaznam::mcIntoshTypes()
{
    QCOMPARE(poradiTypu("Axx"), 1);
    QCOMPARE(poradiTypu("Dkc"), 55);
    QCOMPARE(poradiTypu("Fhc"), 60);
    QCOMPARE(poradiTypu("dkc"), 0);
    QCOMPARE(poradiTypu("dkc", Qt::CaseInsensitive), 55);
    QCOMPARE(poradiTypu("***"), 0);
    QCOMPARE(poradiTypu("Dk"), 0);

    // The lookup finds what comparing with each type's text finds, in both modes, for every
    // three letters of the types in either case and a few bytes that are none of them.
    QByteArray znaky = "ABCDEFHJKXORSIxorsaihkcbdefj* \xc9\xe9\xff";
    // Appended separately because construction from a literal stops at the first zero byte.
    znaky += '\0';
    // The plain linear search serves as the reference; i + 1 matches the lookup's numbering from
    // 1.
    const auto porovnanim = [](QByteArrayView typ, Qt::CaseSensitivity cs) {
        for (size_t i = 0; i < typyMcIntosh.size(); ++i)
            if (QLatin1StringView(typ.data(), typ.size()).compare(QLatin1StringView(typyMcIntosh[i]), cs) == 0)
                return int(i) + 1;
        return 0;
    };
    for (const char a : znaky)
        for (const char b : znaky)
            for (const char c : znaky) {
                // There is no terminating zero here, so the length 3 has to travel with the view.
                const char typ[3] = {a, b, c};
                for (const auto cs : {Qt::CaseSensitive, Qt::CaseInsensitive})
                    QCOMPARE(poradiTypu(QByteArrayView(typ, 3), cs), porovnanim(QByteArrayView(typ, 3), cs));
            }
}

// A vertex word is degrees * 128 + mm, which leaves mm the low seven bits, 0 to 127. The largest
// pair gives 360 * 128 + 127 = 46207, still within 16 bits.
void TestZaznam::vertexPacking_data()
{
    QTest::addColumn<int>("stupne");
    QTest::addColumn<int>("mm");
    QTest::addColumn<int>("slovo");
    QTest::newRow("limit") << 360 << 127 << 46207;
    QTest::newRow("zero") << 0 << 0 << 0;
    QTest::newRow("typical") << 45 << 62 << 45 * 128 + 62;
}

void TestZaznam::vertexPacking()
{
    QFETCH(int, stupne);
    QFETCH(int, mm);
    QFETCH(int, slovo);
    QCOMPARE(int(zakodujVrchol(stupne, mm)), slovo);
    const Vrchol v = dekodujVrchol(quint16(slovo));
    QCOMPARE(v.stupne, stupne);
    QCOMPARE(v.mm, mm);
}

// The stored distance is mm / R in units of 1/1250 of the radius: 62.5 mm at R 125 gives 625, at R
// 100 it gives 781.25 and is stored as 781. The limb is 1250 whatever the radius.
void TestZaznam::distanceConversion_data()
{
    QTest::addColumn<double>("mm");
    QTest::addColumn<double>("R");
    QTest::addColumn<int>("vzd");
    QTest::newRow("R125") << 62.5 << 125.0 << 625;
    QTest::newRow("R100") << 62.5 << 100.0 << 781;
    QTest::newRow("limb") << 125.0 << 125.0 << 1250;
    QTest::newRow("half to even") << 0.02 << 100.0 << 0;  // 0.25 units
}

void TestZaznam::distanceConversion()
{
    QFETCH(double, mm);
    QFETCH(double, R);
    QFETCH(int, vzd);
    QCOMPARE(int(mmNaVzd(mm, R)), vzd);
    // Rounding to a whole unit may lose up to half of one, R / 2500 mm, which is 0.04 mm at R 100.
    // The 1e-9 allows for floating-point error.
    QVERIFY(qAbs(vzdNaMm(vzd, R) - mm) <= R / 1250 / 2 + 1e-9);
}

// Each small spot adds 15.3 to the area: 200 + 5 * 15.3 = 276.5. An exact half goes to the even
// neighbour, so 276.5 gives 276 but 277.5 gives 278.
void TestZaznam::totalAreaRoundsHalfToEven_data()
{
    QTest::addColumn<int>("plocha");
    QTest::addColumn<int>("malych");
    QTest::addColumn<int>("celkem");
    QTest::newRow("276.5 to 276") << 200 << 5 << 276;
    QTest::newRow("277.5 to 278") << 201 << 5 << 278;
    QTest::newRow("no small spots") << 1000 << 0 << 1000;
    QTest::newRow("15.3") << 0 << 1 << 15;
}

void TestZaznam::totalAreaRoundsHalfToEven()
{
    QFETCH(int, plocha);
    QFETCH(int, malych);
    QFETCH(int, celkem);
    TSkupina s {};
    s.plocha = quint16(plocha);
    s.malych = quint16(malych);
    QCOMPARE(celkovaPlocha(s), celkem);
}

void TestZaznam::hemisphereOnlyGroups()
{
    TSkupina s {};
    s.uhel = uhelSever;
    s.vzd = vzdPolokoule;
    QCOMPARE(jenPolokoule(s), Polokoule::Sever);
    s.uhel = uhelJih;
    QCOMPARE(jenPolokoule(s), Polokoule::Jih);
    // The angle still holds the southern marker, so this shows that the angle alone is not enough;
    // the distance must hold its marker too.
    s.vzd = 1199;
    QCOMPARE(jenPolokoule(s), Polokoule::Neznama);
}

// One word carries both method and radius. Zero means nothing chosen yet and reads as R 125,
// values up to 1000 are a polar radius, and 1125 is heliographic with 1000 added to R 125.
void TestZaznam::radiusWord_data()
{
    QTest::addColumn<int>("polomer");
    QTest::addColumn<bool>("zvolena");
    QTest::addColumn<bool>("helio");
    QTest::addColumn<double>("R");
    QTest::newRow("not chosen") << 0 << false << false << 125.0;
    QTest::newRow("polar 125") << 125 << true << false << 125.0;
    QTest::newRow("polar 1000") << 1000 << true << false << 1000.0;
    QTest::newRow("helio 125") << 1125 << true << true << 125.0;
}

void TestZaznam::radiusWord()
{
    QFETCH(int, polomer);
    QFETCH(bool, zvolena);
    QFETCH(bool, helio);
    QFETCH(double, R);
    const Metoda m = metodaZPolomeru(quint16(polomer));
    QCOMPARE(m.zvolena, zvolena);
    QCOMPARE(m.heliograficke, helio);
    QCOMPARE(m.R, R);
    // The unchosen row cannot make the round trip: its R of 125 would be encoded as 125, not 0.
    if (zvolena)
        QCOMPARE(int(polomerZMetody(helio, R)), polomer);
}

// The rows fit a plain text comparison against zvl: zvlastni and zvm sort after it and are
// rewritten, while zvl, zv and abc do not and stay.
void TestZaznam::specialMarkerNormalisation_data()
{
    QTest::addColumn<QByteArray>("marker");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("ascii form rewritten") << QByteArray("zvlastni") << znackaZvlastni().toByteArray();
    QTest::newRow("own form kept") << znackaZvlastni().toByteArray() << znackaZvlastni().toByteArray();
    QTest::newRow("zvm rewritten") << QByteArray("zvm") << znackaZvlastni().toByteArray();
    QTest::newRow("equal to zvl kept") << QByteArray("zvl") << QByteArray("zvl");
    QTest::newRow("zv kept") << QByteArray("zv") << QByteArray("zv");
    QTest::newRow("abc kept") << QByteArray("abc") << QByteArray("abc");
    QTest::newRow("empty stays ordinary") << QByteArray() << QByteArray();
}

void TestZaznam::specialMarkerNormalisation()
{
    QFETCH(QByteArray, marker);
    QFETCH(QByteArray, after);
    TZaznam z {};
    // Observer and time are filled in so that their own defaults do not apply, and the returned
    // flag depends on the marker alone.
    z.pozorovatel.setBytes("A");
    z.cas = 800;
    z.zvlastni.setBytes(marker);
    const TZaznam pred = z;
    // Told a change exactly when a byte changed: a record kept as it is is never written.
    const bool zmena = normalizuj(z);
    QCOMPARE(zmena, std::memcmp(&pred, &z, sizeof z) != 0);
    QCOMPARE(zmena, after != marker);
    QCOMPARE(z.zvlastni.bytes().toByteArray(), after);
    // Any marker that is not empty makes the record special, including those left unrewritten such
    // as abc.
    QCOMPARE(jeZvlastni(z), !after.isEmpty());
}

// A record without groups gets observer N for an empty one, time 1200 for zero, and its leftover
// positions cleared. The optional second argument receives the record as it was before these
// changes.
void TestZaznam::normalisation()
{
    TZaznam z {};
    z.skupiny(7).uhel = 100;
    z.skupiny(40).vzd = 900;
    TZaznam puvodni {};
    const TZaznam pred = z;
    QVERIFY(normalizuj(z, &puvodni));
    QCOMPARE(std::memcmp(&puvodni, &pred, sizeof z), 0);
    QCOMPARE(z.pozorovatel.text(), QStringLiteral("N"));
    QCOMPARE(int(z.cas), 1200);
    QCOMPARE(int(z.skupiny(7).uhel), 0);
    QCOMPARE(int(z.skupiny(40).vzd), 0);

    TZaznam g {};
    g.pozorovatel.setBytes("Alfa");
    // One group is enough to keep positions in all slots, even slot 7 beyond the count. With
    // observer and time present nothing is left to change, hence the false result.
    g.pocskupin = 1;
    g.cas = 705;
    g.skupiny(7).uhel = 100;  // positions stay when the record has groups
    QVERIFY(!normalizuj(g));
    QCOMPARE(g.pozorovatel.text(), QStringLiteral("Alfa"));
    QCOMPARE(int(g.cas), 705);
    QCOMPARE(int(g.skupiny(7).uhel), 100);
}

void TestZaznam::newRecordInitialisation()
{
    // A filler that is neither zero nor an asterisk shows which bytes the call wrote and which it
    // left alone.
    QByteArray b(1774, char(0x5A));
    TZaznam z = fromBytes(b);
    vycistiProNovy(z);
    QVERIFY(z.pozorovatel.isEmpty());
    QVERIFY(z.datum.isEmpty());
    QVERIFY(z.zvlastni.isEmpty());
    QCOMPARE(int(z.cas), 1200);
    QCOMPARE(int(z.pocskupin), 0);
    QCOMPARE(int(z.pocfakuli), 0);
    // The fields are unsigned, so a sum of zero means each of them is zero.
    QCOMPARE(int(z.pp) + z.obr + z.q + z.gc + z.fc + z.rc + z.fpole, 0);
    const QByteArray after = toBytes(z);
    // In each slot the type becomes a length of 3 and three asterisks, the next 34 bytes become
    // zero, and the two reserved bytes at the end stay.
    for (int k = 0; k < 40; ++k) {
        const int s = 128 + 40 * k;
        QCOMPARE(after.mid(s, 4), QByteArray("\x03***"));
        QCOMPARE(after.mid(s + 4, 34), QByteArray(34, '\0'));
        QCOMPARE(after.mid(s + 38, 2), QByteArray(2, char(0x5A)));
    }
    // fields the new record keeps from the working record
    QCOMPARE(after.mid(26, 8), b.mid(26, 8));  // rotace, l0, reserved
    QCOMPARE(after.mid(65, 21), b.mid(65, 21));  // stanice (the store sets it)
    QCOMPARE(after.mid(107, 21), b.mid(107, 21));  // plochaFakuli, polomer
    // The 46 bytes of the summary stay as they were too.
    QCOMPARE(after.mid(1728), b.mid(1728));
}

// Unlike the new record above, this one has zeros everywhere after the 11 bytes of the date: its
// time is 0, not 1200, and its slot types are empty, not ***.
void TestZaznam::emptyRecord()
{
    TZaznam z = prazdnyZaznam(QDate(2026, 12, 31));
    QCOMPARE(z.datum.text(), QStringLiteral("31.12.2026"));
    QByteArray rest = toBytes(z).mid(11);
    QCOMPARE(rest, QByteArray(1774 - 11, '\0'));
}

// Runs without an application object. The moc output has to be included below because the Q_OBJECT
// class is defined in this source file, not in a header.
QTEST_APPLESS_MAIN(TestZaznam)
#include "tst_zaznam.moc"
