#include "../support/datovysoubor.h"
#include "../support/motylek.h"
#include "../support/program.h"
#include "../support/tiskpdf.h"

#include "astro/asymetrie.h"
#include "astro/motylek.h"
#include "astro/pruchod.h"
#include "drawing/jpeg.h"
#include "drawing/obrazokna.h"
#include "ui/tform14.h"
#include "entry/tform4.h"
#include "main/nastroje.h"
#include "main/oknoanalyzy.h"
#include "main/tform1.h"

#include <QFileDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace app;

namespace {

const QDate dnes(2024, 6, 1);
const QSize obrazovka(1920, 1080);

// The left half black, the right half white, at any canvas size; remembers its canvases.
class PulenyPohled : public Pohled
{
public:
    int naplneni = 0;
    int stran = 1;
    mutable std::vector<Platno> platna;

    bool naplnit() override
    {
        ++naplneni;
        return true;
    }
    void kresli(QPainter &p, const Platno &platno) const override
    {
        platna.push_back(platno);
        const QSize v = platno.velikost;
        p.fillRect(QRect(QPoint(0, 0), v), Qt::white);
        p.fillRect(QRect(0, 0, v.width() / 2, v.height()), Qt::black);
    }
    int pocetStran(QSize) const override { return stran; }
};

// An analysis window of the results panel with a few handlers of its buttons.
class ZkusebniOkno : public OknoAnalyzy
{
public:
    QString nazevObrazku() const override { return QStringLiteral("Výsledky"); }
    PulenyPohled pohled;
    QList<Prikaz> spustene;
    std::function<void()> vObsluze;  // what the handler of celkovynam does
    bool zivyPoObsluze = false;

    explicit ZkusebniOkno(StavBehu &stav)
        : OknoAnalyzy(stav, QStringLiteral("provysledky"))
    {
        setWindowTitle(QStringLiteral("Výsledky"));
        pridejObsluhy({
            {Prikaz::celkovynam, [this] {
                 spustene << Prikaz::celkovynam;
                 if (vObsluze)
                     vObsluze();
                 zivyPoObsluze = true;  // the window still exists here
             }},
            {Prikaz::severnam, [this] { spustene << Prikaz::severnam; }},
            {Prikaz::vysledky1, [this] { spustene << Prikaz::vysledky1; }},
        });
    }
    using OknoAnalyzy::tlacitkoPrikazu;
    using OknoAnalyzy::tiskni;
    using OknoAnalyzy::ukazPohled;
    QRect umisteni(QSize klient) const override { return QRect(5, 1, klient.width() - 20, klient.height() - 40); }
};

// A table derived from the records: how many there are and how often it was built.
struct PocetZaznamu {
    int pocet = 0;
    int sestaveni = 0;
};

// A table that counts its objects.
struct ZiveTabulky {
    static inline int zivych = 0;
    ZiveTabulky() { ++zivych; }
    ZiveTabulky(const ZiveTabulky &) { ++zivych; }
    ZiveTabulky(ZiveTabulky &&) noexcept { ++zivych; }
    ZiveTabulky &operator=(const ZiveTabulky &) = default;
    ZiveTabulky &operator=(ZiveTabulky &&) noexcept = default;
    ~ZiveTabulky() { --zivych; }
};

struct Program : zkouska::Program {
    int sestaveniTabulky = 0;

    void spust(const std::vector<data::TZaznam> &zaznamy)
    {
        Sestava s;
        s.okna.push_back({QStringLiteral("Form9"), {Prikaz::vysledky1, Prikaz::graf}, {Prikaz::graf},
                          [](StavBehu &stav, Prikaz) { return new ZkusebniOkno(stav); }});
        s.tabulky = [this](data::ZmenyZaznamu &zmeny) {
            zmeny.pridejTabulku<PocetZaznamu>([this](const data::RecordStore &store) {
                return PocetZaznamu {store.pocetZaznamu(), ++sestaveniTabulky};
            });
        };
        zkouska::Program::spust(zaznamy, {.sestava = std::move(s)});
    }
    ZkusebniOkno *vysledky() const
    {
        return static_cast<ZkusebniOkno *>(okno->otevreneOkno(QStringLiteral("Form9")));
    }
    QAction *polozka(const char *nazev) const { return okno->findChild<QAction *>(QString::fromLatin1(nazev)); }
    QMdiArea *mdi() const { return okno->findChild<QMdiArea *>(); }
    QMdiSubWindow *ramecSeznamu() const { return qobject_cast<QMdiSubWindow *>(okno->seznamDat()->parentWidget()); }
    bool viditelny(const QString &panel) const { return !okno->findChild<QWidget *>(panel)->isHidden(); }
    const PocetZaznamu &tabulka() const { return *okno->stav().zmeny.tabulka<PocetZaznamu>(); }
};

void smazOdlozene()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestOknoAnalyzy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensOnceWithItsPanel();
    void panelButtonsReachAHandler_data();
    void panelButtonsReachAHandler();
    void programButtonsReachAHandler();
    void closesWhenAnotherChildBecomesActive();
    void ownDialogDoesNotClose();
    void closingWaitsForTheHandler();
    void pictureIsPaintedNotGrabbed();
    void printsEveryPageOfTheView();
    void printerThatCannotStart();
    void recordsChangedRebuildsTablesAndViews();
    void programTablesReadTheSharedPassOfTheChange();
    void tableFreedWhenTheLastWindowReadingItCloses();
    void tableNotBuiltHoldsNoObject();
    void windowKeepsNoSharedPassOnceDrawn_data();
    void windowKeepsNoSharedPassOnceDrawn();
};

void TestOknoAnalyzy::opensOnceWithItsPanel()
{
    Program p;
    p.spust(zkouska::denni(1, 3));
    QVERIFY(p.polozka("graf")->isEnabled());
    p.tlacitko(QStringLiteral("vysledekz"))->click();
    QPointer<ZkusebniOkno> okno = p.vysledky();
    QVERIFY(okno);
    QVERIFY(p.viditelny(QStringLiteral("provysledky")));
    QVERIFY(!p.viditelny(panelZakladni));
    QVERIFY(!p.polozka("graf")->isEnabled());
    const QSize klient = p.mdi()->viewport()->size();
    QCOMPARE(okno->parentWidget()->geometry(), QRect(5, 1, klient.width() - 20, klient.height() - 40));

    // Opening again brings the same window forward and hands it the command.
    p.ramecSeznamu()->raise();
    p.okno->spust(app::Prikaz::vysledky1);
    QCOMPARE(p.vysledky(), okno.data());
    QCOMPARE(p.mdi()->activeSubWindow(), okno->parentWidget());
    QCOMPARE(okno->spustene, QList<Prikaz> {Prikaz::vysledky1});

    p.tlacitko(QStringLiteral("SpeedButton9"))->click();
    smazOdlozene();
    QVERIFY(okno.isNull());
    QVERIFY(p.viditelny(panelZakladni));
    QVERIFY(!p.viditelny(QStringLiteral("provysledky")));
    QVERIFY(p.polozka("graf")->isEnabled());
}

void TestOknoAnalyzy::panelButtonsReachAHandler_data()
{
    QTest::addColumn<QString>("tlacitko");
    QTest::addColumn<bool>("obsluha");
    QTest::newRow("handled") << "namercelek" << true;
    QTest::newRow("second handled") << "namersever" << true;
    QTest::newRow("no handler") << "namerjih" << false;
}

// A panel button gives its command to the window: its handler runs, when the window has one;
// the window reaches the button by the same command.
void TestOknoAnalyzy::panelButtonsReachAHandler()
{
    QFETCH(QString, tlacitko);
    QFETCH(bool, obsluha);
    Program p;
    p.spust(zkouska::denni(1, 3));
    p.okno->spust(app::Prikaz::vysledky1);
    ZkusebniOkno *okno = p.vysledky();
    QToolButton *b = p.tlacitko(tlacitko);
    b->click();
    const auto t = std::find_if(tlacitkaPanelu().begin(), tlacitkaPanelu().end(),
                                [&](const Tlacitko &t) { return t.nazev == tlacitko; });
    QCOMPARE(okno->maObsluhu(t->prikaz), obsluha);
    QCOMPARE(okno->spustene, obsluha ? QList<Prikaz> {t->prikaz} : QList<Prikaz> {});
    QCOMPARE(okno->tlacitkoPrikazu(t->prikaz), b);
}

// Every button of every panel and every menu item reaches a command or handler of the
// program as it is built; checked on the program's own windows. Each button is the one its
// command finds in its panel.
void TestOknoAnalyzy::programButtonsReachAHandler()
{
    zkouska::Odpovedi odpovedi;
    QTemporaryDir adresar;
    QVERIFY(zkouska::zapis(adresar.filePath(QStringLiteral("datax.dat")), zkouska::denni(1, 3)));
    TForm1 w({adresar.path(), dnes, obrazovka});
    w.show();
    for (const PolozkaMenu &m : polozkyMenu()) {
        if (m.druh == DruhPolozky::Podmenu || m.skryta)
            continue;
        QVERIFY2(w.findChild<QAction *>(m.nazev)->isEnabled(), qPrintable(m.nazev));
        QVERIFY2(w.maPrikaz(m.prikaz), qPrintable(m.nazev));
        QVERIFY2(w.polozka(m.prikaz) == w.findChild<QAction *>(m.nazev), qPrintable(m.nazev));
    }
    // A panel's buttons are made when the panel or one of its buttons is first asked for:
    // at start only the basic panel's.
    for (const Tlacitko &t : tlacitkaPanelu())
        QVERIFY2((t.panel == panelZakladni) == (w.findChild<QToolButton *>(t.nazev) != nullptr), qPrintable(t.nazev));
    for (const Tlacitko &t : tlacitkaPanelu()) {
        const QToolButton *b = w.tlacitko(t.panel, t.prikaz);
        QVERIFY2(b && b == w.findChild<QToolButton *>(t.nazev), qPrintable(t.nazev));
        if (t.cil != Cil::Hlavni || t.skryte || t.nazev == QStringLiteral("zfota"))
            continue;
        QVERIFY2(b->isEnabled(), qPrintable(t.nazev));
        QVERIFY2(w.maPrikaz(t.prikaz), qPrintable(t.nazev));
    }
    for (const PopisOkna &popis : sestavaProgramu().okna) {
        w.spust(popis.prikazy.front());
        OknoAnalyzy *o = w.otevreneOkno(popis.nazev);
        QVERIFY2(o, qPrintable(popis.nazev));
        for (const Tlacitko &t : tlacitkaPanelu()) {
            if (t.panel != o->panel() || t.cil != Cil::Okno || t.skryte)
                continue;
            QVERIFY2(w.findChild<QToolButton *>(t.nazev)->isEnabled(), qPrintable(t.nazev));
            QVERIFY2(o->maObsluhu(t.prikaz), qPrintable(t.nazev));
        }
        o->zavri();
        smazOdlozene();
    }
}

void TestOknoAnalyzy::closesWhenAnotherChildBecomesActive()
{
    Program p;
    p.spust(zkouska::denni(1, 3));
    p.okno->spust(app::Prikaz::vysledky1);
    QPointer<ZkusebniOkno> okno = p.vysledky();
    QCOMPARE(p.mdi()->activeSubWindow(), okno->parentWidget());
    p.mdi()->setActiveSubWindow(p.ramecSeznamu());
    smazOdlozene();
    QVERIFY(okno.isNull());
    QVERIFY(p.viditelny(panelZakladni));
    QVERIFY(p.polozka("graf")->isEnabled());
}

// Messages, questions and prompts of a handler take the focus from the main window; the
// window stays.
void TestOknoAnalyzy::ownDialogDoesNotClose()
{
    Program p;
    p.spust(zkouska::denni(1, 3));
    p.okno->spust(app::Prikaz::vysledky1);
    QPointer<ZkusebniOkno> okno = p.vysledky();
    okno->vObsluze = [] {
        ui::zprava(QStringLiteral("Zpráva"));
        ui::dotaz(QStringLiteral("Otázka?"));
        ui::zadani(QStringLiteral("Zadej měsíc a rok ? (2.2000)"), QString());
    };
    p.odpovedi.dotazy = {true};
    p.tlacitko(QStringLiteral("namercelek"))->click();
    QCOMPARE(p.odpovedi.pocet(QStringLiteral("Form14")), 3);
    QCoreApplication::processEvents();
    smazOdlozene();
    QVERIFY(okno);
    QVERIFY(okno->zivyPoObsluze);
    QVERIFY(p.viditelny(QStringLiteral("provysledky")));
}

// Another child window becoming active while a handler shows a dialog closes the window only
// once the handler has returned.
void TestOknoAnalyzy::closingWaitsForTheHandler()
{
    Program p;
    p.spust(zkouska::denni(1, 3));
    p.okno->spust(app::Prikaz::vysledky1);
    QPointer<ZkusebniOkno> okno = p.vysledky();
    okno->vObsluze = [&] { ui::zprava(QStringLiteral("Zpráva")); };
    p.odpovedi.kroky.push_back([&](QDialog &d) {
        p.mdi()->setActiveSubWindow(p.ramecSeznamu());
        smazOdlozene();
        QVERIFY(okno);
        zkouska::Odpovedi::klikni(d, "OK");
    });
    p.tlacitko(QStringLiteral("namercelek"))->click();
    QVERIFY(okno);
    QVERIFY(okno->zivyPoObsluze);
    smazOdlozene();
    QVERIFY(okno.isNull());
    QVERIFY(p.viditelny(panelZakladni));
}

// F8 saves the view as painted by its routine, even when other windows cover the window.
void TestOknoAnalyzy::pictureIsPaintedNotGrabbed()
{
    Program p;
    p.spust(zkouska::denni(1, 3));
    p.okno->spust(app::Prikaz::vysledky1);
    ZkusebniOkno *okno = p.vysledky();
    okno->ukazPohled(&okno->pohled);
    okno->parentWidget()->resize(420, 300);
    // The date list lies over the window, which keeps the activation.
    p.ramecSeznamu()->raise();
    p.ramecSeznamu()->move(okno->parentWidget()->pos());
    p.odpovedi.kroky.push_back([](QDialog &d) {
        static_cast<QMessageBox &>(d).button(QMessageBox::Yes)->click();
    });
    QTest::keyClick(okno, Qt::Key_F8);
    const drawing::jpeg::Nacteny n = drawing::jpeg::nacti(p.adresar.filePath(QStringLiteral("Obrázek/Výsledky.jpg")));
    QCOMPARE(n.obrazek.size(), QSize(okno->width() - drawing::orezVpravo, okno->height()));
    QVERIFY(qGray(n.obrazek.pixel(5, n.obrazek.height() / 2)) < 40);
    QVERIFY(qGray(n.obrazek.pixel(n.obrazek.width() - 5, n.obrazek.height() / 2)) > 215);
    QCOMPARE(okno->pohled.platna.back().velikost, okno->size());
    QVERIFY(!okno->pohled.platna.back().tisk);
}

void TestOknoAnalyzy::printsEveryPageOfTheView()
{
    Program p;
    p.spust(zkouska::denni(1, 3));
    p.okno->spust(app::Prikaz::vysledky1);
    ZkusebniOkno *okno = p.vysledky();
    okno->ukazPohled(&okno->pohled);
    okno->pohled.stran = 3;
    const QString pdf = p.adresar.filePath(QStringLiteral("tisk.pdf"));
    const zkouska::TiskDoPdf tisk(pdf);
    okno->pohled.platna.clear();
    okno->tiskni(ui::VolbaTiskarny::Vychozi);
    QCOMPARE(zkouska::stranPdf(pdf), 3);
    QCOMPARE(int(okno->pohled.platna.size()), 3);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(okno->pohled.platna[i].tisk);
        QCOMPARE(okno->pohled.platna[i].strana, i);
        QVERIFY(okno->pohled.platna[i].velikost.width() > okno->width());
    }
    QVERIFY(p.odpovedi.videne.empty());

    // With the printer dialog: cancelling prints nothing.
    QFile::remove(pdf);
    p.odpovedi.kroky.push_back([](QDialog &d) { d.reject(); });
    okno->tiskni(ui::VolbaTiskarny::Dialog);
    QVERIFY(!QFile::exists(pdf));
    p.odpovedi.kroky.push_back([](QDialog &d) { d.accept(); });
    okno->tiskni(ui::VolbaTiskarny::Dialog);
    QCOMPARE(zkouska::stranPdf(pdf), 3);
}

void TestOknoAnalyzy::printerThatCannotStart()
{
    Program p;
    p.spust(zkouska::denni(1, 3));
    p.okno->spust(app::Prikaz::vysledky1);
    ZkusebniOkno *okno = p.vysledky();
    okno->ukazPohled(&okno->pohled);
    const zkouska::TiskDoPdf tisk(p.adresar.filePath(QStringLiteral("chybi/slozka/tisk.pdf")));
    okno->pohled.platna.clear();
    okno->tiskni(ui::VolbaTiskarny::Vychozi);
    QCOMPARE(p.odpovedi.texty(), QStringList {ui::zpravaTiskNezahajen});
    QVERIFY(okno->pohled.platna.empty());
}

// Each change of the records rebuilds the derived tables before an open window fills its
// view again: unreadable dates repaired at start, "p" in the drawing window, a stored entry.
void TestOknoAnalyzy::recordsChangedRebuildsTablesAndViews()
{
    Program p;
    std::vector<data::TZaznam> zaznamy = zkouska::denni(1, 4);
    zaznamy[2].datum.setText(QStringLiteral("31.02.2024"));
    p.spust(zaznamy);
    QCOMPARE(p.tabulka().pocet, 3);
    const int poStartu = p.tabulka().sestaveni;

    p.okno->spust(app::Prikaz::vysledky1);
    ZkusebniOkno *okno = p.vysledky();
    okno->ukazPohled(&okno->pohled);
    QCOMPARE(okno->pohled.naplneni, 1);
    int naplneniPriSestaveni = -1;
    connect(&p.okno->stav().zmeny, &data::ZmenyZaznamu::zmeneno, okno,
            [&] { naplneniPriSestaveni = p.tabulka().sestaveni; }, Qt::DirectConnection);

    QWidget *zakres = p.okno->findChild<QWidget *>(QStringLiteral("Form2"));
    QTest::keyRelease(zakres, Qt::Key_P);
    QCOMPARE(p.tabulka().sestaveni, poStartu + 1);
    QCOMPARE(naplneniPriSestaveni, poStartu + 1);
    QCOMPARE(okno->pohled.naplneni, 2);

    // F12: two new days merged from a file, not saved.
    QVERIFY(zkouska::zapis(p.cesta("fakule.dat"), zkouska::denni(10, 2)));
    p.odpovedi.kroky.push_back([&](QDialog &d) {
        auto &f = static_cast<QFileDialog &>(d);
        f.selectFile(p.cesta("fakule.dat"));
        QMetaObject::invokeMethod(&f, "accept");
    });
    p.odpovedi.dotazy = {false, false};
    QTest::keyRelease(zakres, Qt::Key_F12);
    QCOMPARE(p.okno->store().pocetZaznamu(), 5);
    QCOMPARE(p.tabulka().pocet, 5);
    QCOMPARE(p.tabulka().sestaveni, poStartu + 2);
    QCOMPARE(okno->pohled.naplneni, 3);
}

// The program's derived tables are rebuilt in order on every notice: the shared pass takes a
// group added to a record, and the butterfly tables, which read the pass, count it at once.
void TestOknoAnalyzy::programTablesReadTheSharedPassOfTheChange()
{
    const QDate d(2018, 2, 1);
    data::TZaznam z = zkouska::denMotylku(d);
    zkouska::pridejSkupinu(z, 10, astro::efemeridy(d, 1200).L0);
    zkouska::Ulozene u({z});
    data::ZmenyZaznamu zmeny(u.store);
    sestavaProgramu().tabulky(zmeny);
    const astro::PolohyVsech *polohy = zmeny.tabulka<astro::PolohyVsech>();
    QVERIFY(polohy);
    QCOMPARE(polohy->skupiny(1).size(), size_t(1));

    const data::TSkupina jizni = zkouska::pridejSkupinu(u.store.zaznam(1), -8, astro::efemeridy(d, 1200).L0 + 3);
    zmeny.oznam();
    QCOMPARE(polohy->skupiny(1).size(), size_t(2));
    const astro::Helio h = zkouska::poloha(u.store.zaznam(1), jizni);
    QCOMPARE(polohy->skupiny(1)[1].bhel, h.bhel);
    QCOMPARE(polohy->skupiny(1)[1].Lhel, h.Lhel);
    QCOMPARE(zmeny.tabulka<astro::Motylek>()->sirkyRotaci(1).countN, 1);
    QCOMPARE(zmeny.tabulka<astro::Motylek>()->sirkyRotaci(1).countS, 1);
}

// A table lives while a window that reads it is open (the results window: while it shows a view
// that reads it): freed when the last one closes, and built again from the records as they are
// then. The map reopened shows the same pixels; reopened after a change made while it was
// closed, it shows what a program started on the changed records shows.
void TestOknoAnalyzy::tableFreedWhenTheLastWindowReadingItCloses()
{
    const QDate d(2018, 2, 1);
    const double L0 = astro::efemeridy(d, 1200).L0;
    data::TZaznam z = zkouska::denMotylku(d);
    zkouska::pridejSkupinu(z, 10, L0);
    zkouska::Program p;
    p.spust({z});
    const data::ZmenyZaznamu &zmeny = p.okno->stav().zmeny;
    const auto mapa = [](zkouska::Program &program) {
        program.okno->spust(Prikaz::map);
        OknoAnalyzy *o = program.okno->otevreneOkno(QStringLiteral("Form7"));
        return o ? o->obrazek() : QImage();
    };
    const auto zavri = [&p](const char *nazev) {
        p.okno->otevreneOkno(QString::fromLatin1(nazev))->zavri();
        smazOdlozene();
    };

    // The results' map data read the shared pass and the butterfly tables while they are
    // shown; the window stays open beside the map.
    p.okno->spust(Prikaz::vysledky1);
    OknoAnalyzy *vysledky = p.okno->otevreneOkno(QStringLiteral("Form9"));
    vysledky->prikaz(Prikaz::udajmapa);
    const QImage predtim = mapa(p);
    QVERIFY(!predtim.isNull());
    QVERIFY(zmeny.postavena<astro::PolohyVsech>());
    zavri("Form7");
    QVERIFY(zmeny.postavena<astro::PolohyVsech>());
    QVERIFY(zmeny.postavena<astro::Motylek>());
    vysledky->prikaz(Prikaz::pozorovatele);  // a view that reads none of them
    QVERIFY(!zmeny.postavena<astro::PolohyVsech>());
    QVERIFY(!zmeny.postavena<astro::Motylek>());
    vysledky->prikaz(Prikaz::dataasim);
    QVERIFY(zmeny.postavena<astro::TabulkyAsymetrie>());
    zavri("Form9");
    QVERIFY(!zmeny.postavena<astro::PolohyVsech>());
    QVERIFY(!zmeny.postavena<astro::Motylek>());
    QVERIFY(!zmeny.postavena<astro::TabulkyAsymetrie>());
    QCOMPARE(mapa(p), predtim);
    zavri("Form7");

    data::TZaznam zmeneny = p.okno->store().zaznam(1);
    zkouska::pridejSkupinu(zmeneny, -8, L0 + 3, 2);
    QVERIFY(p.okno->store().nahradZaznam(1, zmeneny, data::Ukladani::Pozdeji));
    QVERIFY(!zmeny.postavena<astro::PolohyVsech>());  // nothing rebuilt for no window
    const QImage poZmene = mapa(p);
    QVERIFY(poZmene != predtim);
    zkouska::Program novy;
    novy.spust({zmeneny});
    QCOMPARE(poZmene, mapa(novy));
}

// A table whose empty form already holds memory (the asymmetry rows are of fixed size): none
// of it exists before the table is first asked for, nor once the last holder has let it go.
void TestOknoAnalyzy::tableNotBuiltHoldsNoObject()
{
    zkouska::Ulozene u({zkouska::denMotylku(QDate(2018, 2, 1))});
    data::ZmenyZaznamu zmeny(u.store);
    zmeny.pridejTabulku<ZiveTabulky>([](const data::RecordStore &) { return ZiveTabulky(); });
    zmeny.oznam();
    QCOMPARE(ZiveTabulky::zivych, 0);
    {
        const data::ZmenyZaznamu::Drzeni drzeni = zmeny.drz<ZiveTabulky>();
        const ZiveTabulky *t = zmeny.tabulka<ZiveTabulky>();
        zmeny.oznam();
        QCOMPARE(zmeny.tabulka<ZiveTabulky>(), t);  // rebuilt at the same address
        QCOMPARE(ZiveTabulky::zivych, 1);
    }
    QCOMPARE(ZiveTabulky::zivych, 0);
}

void TestOknoAnalyzy::windowKeepsNoSharedPassOnceDrawn_data()
{
    QTest::addColumn<Prikaz>("okno");
    QTest::addColumn<QString>("nazev");
    QTest::addColumn<std::optional<Prikaz>>("rada");  // chosen in the window once it is open
    QTest::newRow("butterfly") << Prikaz::motylek1 << QStringLiteral("Form5") << std::optional<Prikaz>();
    QTest::newRow("daily east-centre-west") << Prikaz::graf << QStringLiteral("TForm6") << std::optional(Prikaz::gsvzg);
    QTest::newRow("map") << Prikaz::map << QStringLiteral("Form7") << std::optional<Prikaz>();
}

// The butterfly, the daily east-centre-west series and the map read the shared pass only
// while they fill (the map not at all): once drawn, and again after a change they redraw, it is not kept for them, and they
// show what a program started on the changed records shows.
void TestOknoAnalyzy::windowKeepsNoSharedPassOnceDrawn()
{
    QFETCH(Prikaz, okno);
    QFETCH(QString, nazev);
    QFETCH(std::optional<Prikaz>, rada);
    const QDate d(2018, 2, 1);
    const double L0 = astro::efemeridy(d, 1200).L0;
    std::vector<data::TZaznam> dny;
    for (int i = 0; i < 20; ++i) {
        dny.push_back(zkouska::denMotylku(d.addDays(i)));
        zkouska::pridejSkupinu(dny.back(), 10, astro::efemeridy(d.addDays(i), 1200).L0);
    }
    const auto obrazek = [&](zkouska::Program &program) {
        program.okno->spust(okno);
        OknoAnalyzy *o = program.okno->otevreneOkno(nazev);
        if (o && rada)
            o->prikaz(*rada);
        return o ? o->obrazek() : QImage();
    };
    zkouska::Program p;
    p.spust(dny);
    const data::ZmenyZaznamu &zmeny = p.okno->stav().zmeny;
    const QImage predtim = obrazek(p);
    QVERIFY(!predtim.isNull());
    QVERIFY(!zmeny.postavena<astro::PolohyVsech>());

    data::TZaznam zmeneny = p.okno->store().zaznam(1);
    zkouska::pridejSkupinu(zmeneny, -8, L0 + 3, 2);
    QVERIFY(p.okno->store().nahradZaznam(1, zmeneny, data::Ukladani::Pozdeji));
    QVERIFY(!zmeny.postavena<astro::PolohyVsech>());
    const QImage poZmene = p.okno->otevreneOkno(nazev)->obrazek();
    QVERIFY(poZmene != predtim);
    zkouska::Program novy;
    dny[0] = zmeneny;
    novy.spust(dny);
    QCOMPARE(poZmene, obrazek(novy));
}

QTEST_MAIN(TestOknoAnalyzy)
#include "tst_oknoanalyzy.moc"
