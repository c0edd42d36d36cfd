/*
 * Checks the conversion between a stored observation record and the text cells of the entry form,
 * in both directions. naplnFormular turns a record into strings, potvrd parses the strings back
 * and returns either a record or the messages that refuse it, and prepniSouradnice rewrites the
 * position and area cells between two displays. Most entry tests start from the valid form built
 * by formular(), spoil or change one part of it, and confirm it against a store which Pripad
 * loaded from a temporary file. potvrd takes the form by reference and may rewrite its cells;
 * storing the returned record is a separate step.
 */
#include "entry/formular.h"

#include <QtTest>

using namespace entry;
using data::Rezim;

namespace {

data::TZaznam zaznamDne(const char *datum)
{
    // The date given here is overwritten by the raw text on the next line, so it has no bearing on
    // the tests.
    data::TZaznam z = data::prazdnyZaznam(QDate(2020, 1, 1));
    z.datum.setBytes(datum);
    z.pozorovatel.setBytes("Alfa");
    return z;
}

// A form as the observer leaves it: one group typed with the given cells.
Formular formular(const QStringList &skupina = {})
{
    data::TZaznam z = zaznamDne("15.03.2024");
    // The clearing comes before the form is filled, and the fields the tests rely on are typed in
    // afterwards, so they hold whatever the clearing leaves behind.
    data::vycistiProNovy(z);
    Formular f = naplnFormular(z, {});
    f.pozorovatel = QStringLiteral("Alfa");
    f.datum = QStringLiteral("15.03.2024");
    f.cas = QStringLiteral("930");
    if (!skupina.isEmpty()) {
        f.pocskupin = QStringLiteral("1");
        // Reads the count just set in pocskupin and fills the new row with defaults, so it has to
        // run after that assignment. The typed cells then replace the defaults.
        nastavPocetSkupin(f, false);
        // Cell 0 of a row is not part of the typed list: the first entry lands in column 1, sTyp,
        // and a list of 15 entries fills columns 1 to 15.
        for (int c = 0; c < skupina.size(); ++c)
            f.skupiny[0][c + 1] = skupina[c];
    }
    return f;
}

// A store loaded from a real data file holding one record for each given date. The directory lives
// as long as the case, so the store can be used throughout a test.
struct Pripad {
    data::RecordStore store;
    QTemporaryDir dir;
    Pripad(std::initializer_list<const char *> datumy)
    {
        std::vector<data::TZaznam> z;
        for (const char *d : datumy)
            z.push_back(zaznamDne(d));
        QFile f(dir.filePath("datax.dat"));
        f.open(QIODevice::WriteOnly);
        // The records go out as raw memory, back to back. This holds as long as the size of
        // TZaznam in memory equals velikostZaznamu; otherwise the file would be cut short or read
        // past the vector.
        f.write(reinterpret_cast<const char *>(z.data()), qsizetype(z.size()) * data::velikostZaznamu);
        // Closing flushes the buffered data, which must be on disk before nacti reads the file.
        f.close();
        store.nacti(dir.path(), QDate(2026, 12, 31));
    }
};

} // namespace

// Qt Test runs the private slots, and a slot ending in _data supplies the rows for the slot of the
// same name. The class has no data members, so each test builds its own form and store and does
// not depend on the order of the others.
class TestFormular : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fillsFromRecord();
    void fillsHemisphereMarks();
    void groupCount_data();
    void groupCount();
    void canonicalType();
    void buildsGroup_data();
    void buildsGroup();
    void refusals_data();
    void refusals();
    void duplicateDateOnlyInNewModes();
    void firstEntryOnThePlaceholdersDate();
    void specialRecordWithoutTypes();
    void warnsAfter198ButStores();
    void faculae();
    void switchRoundTrip();
    void switchNeedsDate();
    void heliographicMethod();
};

void TestFormular::fillsFromRecord()
{
    // Angles and distances are stored in tenths, so 450 and 625 must appear as 45.0 and 62.5. The
    // area is stored in units of 1/20.4 mm²: 255 / 20.4 = 12.5.
    data::TZaznam z = zaznamDne("05.03.2024");
    z.cas = 705;
    z.pocskupin = 1;
    data::TSkupina &s = z.skupiny(1);
    s.typ.setBytes("DKC");
    s.pocet = 12;
    s.spen = 3;
    s.uhel = 450;
    s.vzd = 625;
    s.plocha = 255;
    s.malych = 4;
    s.cislorot = 17;
    // Both numbers of the auxiliary position share one field and must come apart again into the
    // cells sUhel1 and sVzd1.
    s.pomocna1 = data::zakodujVrchol(100, 30);
    s.plocha1 = 51;
    const Formular f = naplnFormular(z, {});
    QCOMPARE(f.datum, QStringLiteral("05.03.2024"));
    QCOMPARE(f.cas, QStringLiteral("705"));
    QCOMPARE(f.pocskupin, QStringLiteral("1"));
    const QStringList &r = f.skupiny[0];
    QCOMPARE(r[sTyp], QStringLiteral("Dkc"));
    QCOMPARE(r[sUhel], QStringLiteral("45.0"));
    QCOMPARE(r[sVzd], QStringLiteral("62.5"));
    QCOMPARE(r[sPlocha], QStringLiteral("12.5"));
    QCOMPARE(r[sCislorot], QStringLiteral("17"));
    QCOMPARE(r[sUhel1], QStringLiteral("100"));
    QCOMPARE(r[sVzd1], QStringLiteral("30"));
    QCOMPARE(r[sPlocha1], QStringLiteral("2"));  // round(51 / 20.4) shown in mm²
    // The distance is scaled to the drawing radius in the context: 62.5 at the default radius
    // becomes 62.5 * 100 / 125 = 50.0 at radius 100. The record itself is unchanged.
    QCOMPARE(naplnFormular(z, {100, false}).skupiny[0][sVzd], QStringLiteral("50.0"));
}

// A group of which just the hemisphere is known is stored as a reserved position: distance 1200
// with angle 10 for north, 1790 for south. The form must show the letter and an empty distance
// instead of 1.0 and 120.0; buildsGroup checks the opposite direction.
void TestFormular::fillsHemisphereMarks()
{
    data::TZaznam z = zaznamDne("05.03.2024");
    z.pocskupin = 2;
    z.skupiny(1).uhel = 10;
    z.skupiny(1).vzd = 1200;
    z.skupiny(2).uhel = 1790;
    z.skupiny(2).vzd = 1200;
    const Formular f = naplnFormular(z, {});
    QCOMPARE(f.skupiny[0][sUhel], QStringLiteral("s"));
    QCOMPARE(f.skupiny[0][sVzd], QString());
    QCOMPARE(f.skupiny[1][sUhel], QStringLiteral("j"));
}

void TestFormular::groupCount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("specialni");
    QTest::addColumn<QString>("zprava");
    QTest::addColumn<QString>("potom");
    // Expected type in the last row, index 39. It shows whether the filling reached the end of the
    // table after the count was cut to 40.
    QTest::addColumn<QString>("typ40");
    QTest::newRow("45") << "45" << false << "Maximálni počet skupin je 40 !" << "40" << "";
    QTest::newRow("3") << "3" << false << "" << "3" << "";
    QTest::newRow("special 41") << "41" << true << "Maximálni počet skupin je 40 !" << "40" << "***";
    // Text that is no number stays as typed and brings no message here, and no row is filled.
    QTest::newRow("not a number") << "x" << false << "" << "x" << "";
}

void TestFormular::groupCount()
{
    QFETCH(QString, text);
    QFETCH(bool, specialni);
    QFETCH(QString, zprava);
    QFETCH(QString, potom);
    QFETCH(QString, typ40);
    Formular f = formular();
    f.pocskupin = text;
    QCOMPARE(nastavPocetSkupin(f, specialni).value_or(QString()), zprava);
    QCOMPARE(f.pocskupin, potom);
    // Gives 0 for "x", which skips the checks of the last filled row and makes the check below
    // look at row 0, expected to be still empty.
    const int n = potom.toInt();
    if (n > 0) {
        QCOMPARE(f.skupiny[n - 1][sPocet], QStringLiteral("0"));
        QCOMPARE(f.skupiny[n - 1][sPlocha2], QStringLiteral("0"));
        QCOMPARE(f.skupiny[n - 1][sTyp], specialni ? QStringLiteral("***") : QString());
    }
    QCOMPARE(f.skupiny[39][sTyp], typ40);
    // The first row past the count must stay untouched: for 3 that is index 3. With 40 groups
    // index 40 would lie past the last row that is used, hence the condition.
    if (n < 40)
        QCOMPARE(f.skupiny[n][sPocet], QString());
}

void TestFormular::canonicalType()
{
    // The result has the canonical upper and lower case whatever was typed. Correct case alone is
    // not enough: Dxx is refused while Axx is accepted, so the combination of letters counts too.
    QCOMPARE(opravTyp(QStringLiteral("dkc")).value_or(QString()), QStringLiteral("Dkc"));
    QCOMPARE(opravTyp(QStringLiteral("AXX")).value_or(QString()), QStringLiteral("Axx"));
    QVERIFY(!opravTyp(QStringLiteral("Dxx")));
}

void TestFormular::buildsGroup_data()
{
    QTest::addColumn<QStringList>("bunky");  // Typ poč s.pen úhel vzd plocha mal.s č.sk1 č.sk2 ...
    QTest::addColumn<int>("uhel");
    QTest::addColumn<int>("vzd");
    QTest::addColumn<int>("plocha");
    QTest::addColumn<QString>("typ");
    // Together with the six leading cells this makes 16 entries; the test cuts the list to the 15
    // it types.
    const QStringList nuly(10, QStringLiteral("0"));
    // The area goes the opposite way to fillsFromRecord: 12.5 * 20.4 = 255.
    QTest::newRow("polar") << (QStringList {"dkc", "12", "3", "45", "62.5", "12.5"} + nuly) << 450 << 625 << 255 << "Dkc";
    QTest::newRow("comma decimal") << (QStringList {"Axx", "1", "0", "45,5", "62,5", "0"} + nuly) << 455 << 625 << 0 << "Axx";
    QTest::newRow("north only") << (QStringList {"Axx", "1", "0", "s", "", "0"} + nuly) << 10 << 1200 << 0 << "Axx";
    // The hemisphere letter is accepted in upper case as well, and the empty distance beside it is
    // no error.
    QTest::newRow("south only") << (QStringList {"Axx", "1", "0", "J", "", "0"} + nuly) << 1790 << 1200 << 0 << "Axx";
    // The nearest single-precision value to 12.35 lies slightly above it, so ten times that is
    // just over 123.5 and rounds up to 124.
    QTest::newRow("single precision") << (QStringList {"Axx", "1", "0", "12.35", "0", "0"} + nuly) << 124 << 0 << 0 << "Axx";
}

void TestFormular::buildsGroup()
{
    QFETCH(QStringList, bunky);
    QFETCH(int, uhel);
    QFETCH(int, vzd);
    QFETCH(int, plocha);
    QFETCH(QString, typ);
    // The stored date differs from the form's 15.03.2024, so the check for an existing record
    // stays silent.
    Pripad p({"01.01.2024"});
    Formular f = formular(bunky.mid(0, 15));
    const Potvrzeni v = potvrd(f, Rezim::Novy, p.store, p.store.pracovni, {});
    // Stops the test with the messages if the form was refused; the lines below dereference the
    // optional record.
    QVERIFY2(v.zaznam, qPrintable(v.zpravy.join(u'|')));
    QVERIFY(v.zpravy.isEmpty());
    const data::TSkupina &s = v.zaznam->skupiny(1);
    // QCOMPARE wants the same type on both sides, hence the conversion of the record's fields to
    // int.
    QCOMPARE(int(s.uhel), uhel);
    QCOMPARE(int(s.vzd), vzd);
    QCOMPARE(int(s.plocha), plocha);
    QCOMPARE(s.typ.text(), typ);
    QCOMPARE(v.zaznam->datum.text(), QStringLiteral("15.03.2024"));
    QCOMPARE(v.zaznam->pozorovatel.text(), QStringLiteral("Alfa"));
    QCOMPARE(int(v.zaznam->cas), 930);
    QCOMPARE(int(v.zaznam->pocskupin), 1);
    QVERIFY(!data::jeZvlastni(*v.zaznam));
    // the comma is replaced in the form too
    QVERIFY(!f.skupiny[0][sVzd].contains(u','));
}

// Each row spoils one thing in an otherwise valid entry, either a cell of the group or the head
// field named by "pole", so exactly one message is expected. A column of -1 means that the test
// makes no claim about which cell is reported.
void TestFormular::refusals_data()
{
    QTest::addColumn<QStringList>("bunky");
    QTest::addColumn<QString>("pole");
    QTest::addColumn<QString>("hodnota");
    QTest::addColumn<QString>("zprava");
    QTest::addColumn<int>("sloupec");
    const QStringList skupina = {"Dkc", "12", "3", "45", "62.5", "12.5", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
    auto s = [&](int c, const char *v) {
        QStringList r = skupina;
        // The list starts at column 1, so column c sits at index c - 1. The lambda changes a copy
        // and leaves the valid group intact for the next row.
        r[c - 1] = QString::fromUtf8(v);
        return r;
    };
    QTest::newRow("distance 130") << s(sVzd, "130") << "" << "" << "Špatně zadaná vzdálenst u skupin max. 125" << int(sVzd);
    QTest::newRow("auxiliary distance") << s(sVzd2, "126") << "" << "" << "Špatně zadaná vzdálenst u skupin max. 125" << int(sVzd2);
    QTest::newRow("angle 361") << s(sUhel, "361") << "" << "" << "Úhel je maximálně 360 stupňů " << int(sUhel);
    QTest::newRow("rotation 71") << s(sCislorot, "71") << "" << "" << "Maximální číslo v otočce je 70" << int(sCislorot);
    // A negative number gets the same message as one that is too high, so both ends of the range
    // are covered.
    QTest::newRow("rotation -1") << s(sCislorot, "-1") << "" << "" << "Maximální číslo v otočce je 70" << int(sCislorot);
    QTest::newRow("no valid type") << s(sTyp, "Xyz") << "" << "" << "Špatně zadaný typ skupiny" << -1;
    QTest::newRow("bad date") << skupina << "datum" << "32.13.2024" << "Bylo špatně zadáno datum\rzáznam nebude zapsán" << -1;
    QTest::newRow("no observer") << skupina << "pozorovatel" << "" << "Není zadáno jméno pozorovatele" << -1;
    QTest::newRow("text in time") << skupina << "cas" << "7:05" << "Pole \"Čas    UT\" neobsahuje celé číslo: \"7:05\"." << -1;
    QTest::newRow("text in count cell") << s(sPocet, "x") << "" << "" << "Skupina 1, sloupec \"poč\": \"x\" není celé číslo." << int(sPocet);
    // The decimal comma is replaced in the angle and distance cells, but not in the area: there
    // "12,5" counts as text.
    QTest::newRow("text in area") << s(sPlocha, "12,5") << "" << "" << "Skupina 1, sloupec \"plocha.\": \"12,5\" není číslo." << int(sPlocha);
    // A character code page 1250 lacks would be stored as "?": refused, named, before all else.
    const auto znak = [](const char *z, const char *kod, const char *v) {
        return QStringLiteral("Znak „%1“ (U+%2) v poli „%3“ nelze uložit: kódová stránka 1250 jej nemá. Opravte jej prosím.")
            .arg(QString::fromUtf8(z), QString::fromLatin1(kod), QString::fromUtf8(v));
    };
    QTest::newRow("CJK in observer") << skupina << "pozorovatel" << "Tanaka 東" << znak("東", "6771", "Pozorovatel") << -1;
    // The letter ř exists in code page 1250, so the message must name the omega alone.
    QTest::newRow("omega in station") << skupina << "stanice" << "Ω Ondřejov" << znak("Ω", "03A9", "Stanice") << -1;
    // The cell is no valid group type either, yet the message about the character is the one
    // expected.
    QTest::newRow("CJK in type cell") << s(sTyp, "D東c") << "" << "" << znak("東", "6771", "Skupina 1, sloupec Typ") << int(sTyp);
}

void TestFormular::refusals()
{
    QFETCH(QStringList, bunky);
    QFETCH(QString, pole);
    QFETCH(QString, hodnota);
    QFETCH(QString, zprava);
    QFETCH(int, sloupec);
    Pripad p({"01.01.2024"});
    Formular f = formular(bunky);
    if (pole == QLatin1String("datum"))
        f.datum = hodnota;
    else if (pole == QLatin1String("pozorovatel"))
        f.pozorovatel = hodnota;
    else if (pole == QLatin1String("cas"))
        f.cas = hodnota;
    else if (pole == QLatin1String("stanice"))
        f.stanice = hodnota;
    const Potvrzeni v = potvrd(f, Rezim::Novy, p.store, p.store.pracovni, {});
    QVERIFY(!v.zaznam);
    // Comparing the whole list also proves that no second message follows the first.
    QCOMPARE(v.zpravy, QStringList {zprava});
    if (sloupec > 0) {
        QCOMPARE(v.bunka.radek, 1);
        QCOMPARE(v.bunka.sloupec, sloupec);
    }
    // The flag that sends the focus to the date must be set for a bad date and stay clear for the
    // other refusals.
    QCOMPARE(v.fokusDatum, pole == QLatin1String("datum"));
    // A refused form must leave the store as it was, with its one record.
    QCOMPARE(p.store.pocetZaznamu(), 1);
}

// In a fresh directory the placeholder carries today's date; an entry of today takes its
// place, and only then does a second entry of the day meet an existing record.
void TestFormular::firstEntryOnThePlaceholdersDate()
{
    QTemporaryDir dir;
    data::RecordStore store;
    store.nacti(dir.path(), QDate(2024, 3, 15));
    QVERIFY(store.jenZastupny());
    QCOMPARE(store.datumZaznamu(1), QDate(2024, 3, 15));
    Formular f = formular();
    const Potvrzeni v = potvrd(f, Rezim::Novy, store, store.pracovni, {});
    QCOMPARE(v.zpravy, QStringList {});
    QVERIFY(v.zaznam);
    // ulozZadany is not given a record, so the confirmed one has to be placed in pracovni first.
    store.pracovni = *v.zaznam;
    QVERIFY(store.ulozZadany(Rezim::Novy, {}).vlozeno);
    QCOMPARE(store.pocetZaznamu(), 1);
    QCOMPARE(store.zaznam(1).pozorovatel.text(), QStringLiteral("Alfa"));
    // One record's length on disk: the entry replaced the placeholder instead of being added after
    // it.
    QCOMPARE(QFileInfo(dir.filePath("datax.dat")).size(), qint64(data::velikostZaznamu));
    Formular znovu = formular();
    QCOMPARE(potvrd(znovu, Rezim::Novy, store, store.pracovni, {}).zpravy, QStringList {QStringLiteral("Záznam již exisistuje !!! ")});
}

void TestFormular::duplicateDateOnlyInNewModes()
{
    // Two of the three records share the form's date, and each match adds its own message, so the
    // expected list holds the same text twice.
    Pripad p({"15.03.2024", "16.03.2024", "15.03.2024"});
    Formular f = formular();
    f.pocskupin = QStringLiteral("0");
    const Potvrzeni novy = potvrd(f, Rezim::Novy, p.store, p.store.pracovni, {});
    QVERIFY(!novy.zaznam);
    QCOMPARE(novy.zpravy, QStringList(2, QStringLiteral("Záznam již exisistuje !!! ")));
    QVERIFY(!potvrd(f, Rezim::Zvlastni, p.store, p.store.pracovni, {}).zaznam);
    // Correcting a record keeps its date, so in this mode a match must not refuse the form.
    const Potvrzeni oprava = potvrd(f, Rezim::Oprava, p.store, p.store.pracovni, {});
    QVERIFY(oprava.zaznam);
    QVERIFY(oprava.zpravy.isEmpty());
}

void TestFormular::specialRecordWithoutTypes()
{
    Pripad p({"01.01.2024"});
    Formular f = formular();
    f.zvlastni = QStringLiteral("zvlášťní");
    f.pocskupin = QStringLiteral("2");
    // The second argument marks the rows as special and puts "***" into the type cells. Row 2 is
    // not touched afterwards and must reach the record with that type.
    nastavPocetSkupin(f, true);
    f.skupiny[0][sUhel] = QStringLiteral("s");
    const Potvrzeni v = potvrd(f, Rezim::Zvlastni, p.store, p.store.pracovni, {});
    QVERIFY2(v.zaznam, qPrintable(v.zpravy.join(u'|')));
    QVERIFY(v.zpravy.isEmpty());
    QVERIFY(data::jeZvlastni(*v.zaznam));
    // The record carries the fixed mark as bytes, which is compared without going through text.
    QCOMPARE(v.zaznam->zvlastni.bytes(), data::znackaZvlastni());
    QCOMPARE(v.zaznam->skupiny(2).typ.text(), QStringLiteral("***"));
    QCOMPARE(int(v.zaznam->skupiny(1).uhel), 10);
}

void TestFormular::warnsAfter198ButStores()
{
    Pripad p({"01.01.2020"});
    // Brings the store to the number of insertions at which the warning appears. Confirming in
    // correction mode below keeps equal dates from adding messages of their own.
    for (int i = 0; i < 198; ++i)
        p.store.vlozNovy();
    Formular f = formular();
    f.pocskupin = QStringLiteral("0");
    const Potvrzeni v = potvrd(f, Rezim::Oprava, p.store, p.store.pracovni, {});
    QCOMPARE(v.zpravy, QStringList {QStringLiteral("Již bylo uloženo 198 záktresů , pro jistotu zavři program a znona sputit ")});
    // A message can accompany a valid record. Whether the form was accepted is told by zaznam, not
    // by an empty zpravy.
    QVERIFY(v.zaznam);
}

void TestFormular::faculae()
{
    Pripad p({"01.01.2024"});
    Formular f = formular();
    f.pocskupin = QStringLiteral("0");
    f.pocfakuli = QStringLiteral("1");
    // After cell 0 come six pairs of angle and distance. 127 would still fit the seven bits a
    // vertex has for the distance, but exceeds the limit of 125, so column 2 must be reported.
    const QStringList vrcholy = {"1", "360", "127", "10", "20", "", "", "", "", "", "", "", ""};
    f.fakule[0] = vrcholy;
    Potvrzeni v = potvrd(f, Rezim::Novy, p.store, p.store.pracovni, {});
    QCOMPARE(v.zpravy, QStringList {QStringLiteral("Špatně zadaná vzdálenost u fakulí max. 125")});
    QCOMPARE(v.bunka.sloupec, 2);
    QVERIFY(v.bunka.fakule);
    f.fakule[0][2] = QStringLiteral("125");
    v = potvrd(f, Rezim::Novy, p.store, p.store.pracovni, {});
    QVERIFY(v.zaznam);
    // A vertex is packed as angle * 128 + distance: 360 * 128 + 125 = 46205, and the second one is
    // 10 * 128 + 20 = 1300.
    QCOMPARE(int(v.zaznam->fakule(1).vrchol(1)), 360 * 128 + 125);
    QCOMPARE(int(v.zaznam->fakule(1).vrchol(2)), 10 * 128 + 20);
    QCOMPARE(int(v.zaznam->fakule(1).vrchol(3)), 0);  // empty cells: an unused vertex
    // Text in a vertex that was empty before refuses the form. The result goes to a temporary, so
    // v still holds the good record used on the last line.
    f.fakule[0][5] = QStringLiteral("x");
    QVERIFY(!potvrd(f, Rezim::Novy, p.store, p.store.pracovni, {}).zaznam);
    QCOMPARE(naplnFormular(*v.zaznam, {}).fakule[0].mid(1, 4), (QStringList {"360", "125", "10", "20"}));
}

void TestFormular::switchRoundTrip()
{
    Formular f = formular({"Dkc", "12", "3", "45", "62.5", "12.5", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
    // The returned value is an optional error, so an empty one means success.
    QVERIFY(!prepniSouradnice(f, {}));
    QVERIFY(f.lb);
    // The l/b display shows areas in the stored unit: 12.5 * 20.4 = 255.
    QCOMPARE(f.skupiny[0][sPlocha], QStringLiteral("255"));
    const double l = f.skupiny[0][sUhel].toDouble();
    const double b = f.skupiny[0][sVzd].toDouble();
    QVERIFY(l >= 0 && l <= 360);
    QVERIFY(b > 0 && b < 90);
    QVERIFY(!prepniSouradnice(f, {}));
    QVERIFY(!f.lb);
    QCOMPARE(f.skupiny[0][sPlocha], QStringLiteral("12.5"));
    // l and b are shown to a tenth of a degree, so the position comes back within that.
    QVERIFY(qAbs(f.skupiny[0][sUhel].toDouble() - 45) < 0.3);
    QVERIFY(qAbs(f.skupiny[0][sVzd].toDouble() - 62.5) < 0.3);

    // Stored from the l/b display, the areas are taken as millionths.
    Pripad p({"01.01.2024"});
    // Switches to l/b a third time, so the form is confirmed while lb is set. Multiplying the
    // displayed area again would store 5202 instead of 255.
    QVERIFY(!prepniSouradnice(f, {}));
    const Potvrzeni v = potvrd(f, Rezim::Novy, p.store, p.store.pracovni, {});
    QVERIFY(v.zaznam);
    QCOMPARE(int(v.zaznam->skupiny(1).plocha), 255);
    // The stored angle is in tenths, so 3 is the same tolerance of 0.3 degrees as above.
    QVERIFY(qAbs(int(v.zaznam->skupiny(1).uhel) - 450) <= 3);
}

void TestFormular::switchNeedsDate()
{
    Formular f = formular({"Dkc", "12", "3", "45", "62.5", "12.5", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
    const Formular pred = f;
    // The conversion to heliographic coordinates depends on the day of observation, so an empty
    // date must be refused before anything is converted.
    f.datum = prazdneDatum;
    QCOMPARE(prepniSouradnice(f, {}).value_or(Chyba {}).zprava, QStringLiteral(" Neni zadané datum !!!!"));
    f.datum = pred.datum;
    f.skupiny[0][sVzd] = QStringLiteral("abc");
    QVERIFY(prepniSouradnice(f, {}));
    QVERIFY(!f.lb);
    // A switch that fails on one cell must leave the display flag and the area alone; otherwise
    // the cells would be read in the wrong unit later.
    QCOMPARE(f.skupiny[0][sPlocha], pred.skupiny[0][sPlocha]);
}

void TestFormular::heliographicMethod()
{
    // With the second value true the position cells hold heliographic coordinates and the area is
    // in millionths, without lb being set in the form.
    const Kontext helio {125, true};
    Pripad p({"01.01.2024"});
    // l 100, b 20 on a day with L0 near 328 lies on the visible disk.
    Formular f = formular({"Cao", "5", "1", "300", "20", "150", "2", "0", "0", "0", "0", "0", "0", "0", "0"});
    const Potvrzeni v = potvrd(f, Rezim::Novy, p.store, p.store.pracovni, helio);
    QVERIFY2(v.zaznam, qPrintable(v.zpravy.join(u'|')));
    // The area passes through unchanged; the factor for mm² would have made it 150 * 20.4 = 3060.
    QCOMPARE(int(v.zaznam->skupiny(1).plocha), 150);  // millionths, R 125
    const Formular zpet = naplnFormular(*v.zaznam, helio);
    // The position is stored as angle and distance on the drawing, rounded to tenths, so the way
    // back is compared with a tolerance.
    QVERIFY(qAbs(zpet.skupiny[0][sUhel].toDouble() - 300) < 0.3);
    QVERIFY(qAbs(zpet.skupiny[0][sVzd].toDouble() - 20) < 0.3);
    QCOMPARE(zpet.skupiny[0][sPlocha], QStringLiteral("150"));
}

// Runs the tests without an application object, as they need no event loop. The moc file is
// included below the class because the class is defined in this source file.
QTEST_APPLESS_MAIN(TestFormular)
#include "tst_formular.moc"
