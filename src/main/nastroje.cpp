/*
 * Describes the tool buttons and the menu as plain tables, without widgets or handlers. Small
 * builders fill one Tlacitko or PolozkaMenu, wrappers such as vSkupine and skryte change a copy of
 * it, one function per panel lists that panel's buttons, and vsechnaTlacitka joins the lists. The
 * public functions build each table at the first call and return the same const reference from
 * then on. The tables hold source texts; prelozeny turns one into the current language.
 */
#include "nastroje.h"

#include <QCoreApplication>

namespace app {

namespace {

// A button that gives a command of the main window.
Tlacitko hlavni(const QString &panel, const char *nazev, const QString &napoveda, int obrazek,
                Prikaz prikaz, const QString &popis = {})
{
    Tlacitko t;
    // Names are ASCII identifiers: a Czech letter, two bytes in UTF-8, would leave fromLatin1 as
    // two wrong characters. The visible texts arrive as QString converted from UTF-8 and may carry
    // diacritics.
    t.nazev = QString::fromLatin1(nazev);
    t.panel = panel;
    t.napoveda = napoveda;
    t.popis = popis;
    // -1 stands for no picture here. Each button that has it carries a caption in popis instead
    // or, through ctyrstavove, a number in obrazek4; a new button with neither would have nothing
    // to show. Pictures may be shared, as 8 is by mapyz, mapam and promapovy.
    t.obrazek = obrazek;
    t.prikaz = prikaz;
    return t;
}

// A button that runs a handler of the window showing the panel.
Tlacitko okenni(const QString &panel, const char *nazev, const QString &napoveda, int obrazek,
                Prikaz obsluha, const QString &popis = {}, int skupina = 0)
{
    Tlacitko t = hlavni(panel, nazev, napoveda, obrazek, obsluha, popis);
    // hlavni has filled the common fields; this redirects the button from the main window to the
    // window with the panel. Without it the same Prikaz would be taken as a main window command.
    t.cil = Cil::Okno;
    // 0 is passed for a button outside the radio groups, such as vlevo of promotylek.
    t.skupina = skupina;
    return t;
}

// The close button of a window's panel. Its target alone tells what it does, so it carries
// Prikaz::zadny; a dispatcher has to look at cil before prikaz. The five window panels each end
// with one, under a different name, and the basic panel has none.
Tlacitko zavrit(const QString &panel, const char *nazev)
{
    Tlacitko t = hlavni(panel, nazev, QT_TRANSLATE_NOOP("Nastroje", "Zavřít"), -1, Prikaz::zadny, QT_TRANSLATE_NOOP("Nastroje", "Zavřít"));
    t.cil = Cil::Zavrit;
    return t;
}

// Gives a button its number in obrazek4, which counts apart from obrazek: menvet has 0 here while
// 0 in obrazek belongs to novyzakres. The three buttons made this way keep -1 in obrazek.
Tlacitko ctyrstavove(Tlacitko t, int obrazek4)
{
    t.obrazek4 = obrazek4;
    return t;
}

// One of the buttons of a radio group of the panel: the one pressed stays down.
Tlacitko vSkupine(Tlacitko t, int skupina)
{
    t.skupina = skupina;
    return t;
}

// Marks a button as hidden but keeps it in the table with its name, command and group. Like the
// other wrappers it takes and returns a value, so they nest: vysasimet is built by obrazek, put in
// group 1 by vSkupine and hidden last.
Tlacitko skryte(Tlacitko t)
{
    t.skryte = true;
    return t;
}

// Buttons of the main window, all made by hlavni. Most give the same Prikaz as a menu entry, so
// button and menu run one command; zfota, menvet, pomocnaskvrna, SpeedButton2 and SpeedButton14
// have no entry in the menu. Of the two asymmetry commands asimetryz gives asypo, the quotient,
// and asyroz is reached from the menu only.
std::vector<Tlacitko> zakladni()
{
    const QString p = panelZakladni;
    return {
        hlavni(p, "novyzakres", QT_TRANSLATE_NOOP("Nastroje", "Nový  zákres"), 0, Prikaz::novy),
        hlavni(p, "zvlastnizakrrs", QT_TRANSLATE_NOOP("Nastroje", "Zvláštní zákres"), 1, Prikaz::zvlastni),
        hlavni(p, "opravazaz", QT_TRANSLATE_NOOP("Nastroje", "Oprava  záznamu"), -1, Prikaz::oprava, QT_TRANSLATE_NOOP("Nastroje", "O")),
        hlavni(p, "zfota", QT_TRANSLATE_NOOP("Nastroje", "Zadávání z přefoceného zákresu "), -1, Prikaz::zfota,
               QT_TRANSLATE_NOOP("Nastroje", "Foto")),
        hlavni(p, "ulozit", QT_TRANSLATE_NOOP("Nastroje", "Uložit data"), 2, Prikaz::ulozitdat),
        hlavni(p, "poslednizaz", QT_TRANSLATE_NOOP("Nastroje", "Poslední záznam"), 3, Prikaz::posledni1),
        hlavni(p, "motylekz", QT_TRANSLATE_NOOP("Nastroje", "Motýlkový diagram"), 4, Prikaz::motylek1),
        hlavni(p, "grafyz", QT_TRANSLATE_NOOP("Nastroje", "Denní grafy"), 5, Prikaz::graf),
        hlavni(p, "vyhladitz", QT_TRANSLATE_NOOP("Nastroje", "Vyhlazené grafy"), 6, Prikaz::vyhlazovaci),
        hlavni(p, "asimetryz", QT_TRANSLATE_NOOP("Nastroje", "Asymetrie grafy"), 7, Prikaz::asypo),
        hlavni(p, "mapyz", QT_TRANSLATE_NOOP("Nastroje", "Synoptické mapy"), 8, Prikaz::map),
        hlavni(p, "vysledekz", QT_TRANSLATE_NOOP("Nastroje", "Výsledky"), 9, Prikaz::vysledky1),
        ctyrstavove(hlavni(p, "menvet", QT_TRANSLATE_NOOP("Nastroje", "Zmenšit - zvětšit"), -1, Prikaz::menvet), 0),
        hlavni(p, "pomocnaskvrna", QT_TRANSLATE_NOOP("Nastroje", "Vzdálenost pomocné skvrny"), 11, Prikaz::pomocnaskvrna),
        hlavni(p, "SpeedButton2", QT_TRANSLATE_NOOP("Nastroje", "Orientace"), 10, Prikaz::SpeedButton2),
        hlavni(p, "SpeedButton3", QT_TRANSLATE_NOOP("Nastroje", "Uložit obrázek zákresu"), -1, Prikaz::Ulozkresy,
               QStringLiteral("BMP")),
        hlavni(p, "SpeedButton14", QT_TRANSLATE_NOOP("Nastroje", "Uloží kopii okna v jpg "), -1, Prikaz::SpeedButton14,
               QStringLiteral("JPG")),
        hlavni(p, "SpeedButton7", {}, -1, Prikaz::tisk1, QT_TRANSLATE_NOOP("Nastroje", "Tisk")),
    };
}

// skvrny, fakule and skvrfak form group 1, so one of the three stays down; the other buttons act
// on their own. podkreskorona gives the same Prikaz::koronapod as koronpod of promapu, so the
// handler must be found through the window that shows the panel, not by the command alone.
std::vector<Tlacitko> promotylek()
{
    const QString p = QStringLiteral("promotylek");
    return {
        okenni(p, "vlevo", QT_TRANSLATE_NOOP("Nastroje", "Zúžit "), 12, Prikaz::vlevo),
        okenni(p, "vpravo", QT_TRANSLATE_NOOP("Nastroje", "Rozšířit"), 13, Prikaz::vpravo),
        okenni(p, "vetsi", QT_TRANSLATE_NOOP("Nastroje", "Zvýšit"), 14, Prikaz::vetsi),
        okenni(p, "mensi", QT_TRANSLATE_NOOP("Nastroje", "Snížit"), 15, Prikaz::mensi),
        okenni(p, "skvrny", QT_TRANSLATE_NOOP("Nastroje", "Skupiny"), 16, Prikaz::skvrnymot, {}, 1),
        okenni(p, "fakule", QT_TRANSLATE_NOOP("Nastroje", "Fakule"), 17, Prikaz::fakulemot, {}, 1),
        okenni(p, "skvrfak", QT_TRANSLATE_NOOP("Nastroje", "Skvrny i fakule"), 18, Prikaz::celek1, {}, 1),
        okenni(p, "sirfakule", QT_TRANSLATE_NOOP("Nastroje", "Šířka fakulí"), 19, Prikaz::sirfakule),
        okenni(p, "vyskvrn", QT_TRANSLATE_NOOP("Nastroje", "Výška skupin"), 20, Prikaz::vyskaskvrn),
        okenni(p, "vyskhlaz", QT_TRANSLATE_NOOP("Nastroje", "Výška vyhlazená"), 21, Prikaz::vyskahlazena),
        okenni(p, "hranice", QT_TRANSLATE_NOOP("Nastroje", "Ohraničení"), 22, Prikaz::hranice),
        okenni(p, "vse", QT_TRANSLATE_NOOP("Nastroje", "Veškeré ohraničení"), 23, Prikaz::vse),
        ctyrstavove(okenni(p, "podkresleni", QT_TRANSLATE_NOOP("Nastroje", "Podkreslit"), -1, Prikaz::Podkreslit1), 1),
        okenni(p, "podkreskorona", QT_TRANSLATE_NOOP("Nastroje", "Podkreslit zelenou koronu"), 24, Prikaz::koronapod),
        zavrit(p, "SpeedButton12"),
    };
}

// Two independent groups: group 1 picks the quantity, group 2 between vsechny, celkovy, sevrni and
// jizni, so one button of each can be down at once.
std::vector<Tlacitko> prografy()
{
    const QString p = QStringLiteral("prografy");
    // For a curve button with a letter caption, which is also its hint. gsvz belongs to the same
    // group 1 but has a picture and no text, so it is written out with okenni; taking it out of
    // the group would let two curves stay pressed.
    const auto krivka = [&p](const char *nazev, Prikaz obsluha, const QString &popis) {
        return okenni(p, nazev, popis, -1, obsluha, popis, 1);
    };
    return {
        krivka("gb", Prikaz::ggraf, QStringLiteral("g")),
        krivka("fb", Prikaz::fgraf, QStringLiteral("f")),
        krivka("rb", Prikaz::rrelativni, QStringLiteral("r")),
        krivka("cvb", Prikaz::cvgraf, QStringLiteral("CV")),
        krivka("snb", Prikaz::sngraf, QStringLiteral("SN")),
        krivka("rbb", Prikaz::rbgraf, QStringLiteral("RB")),
        krivka("plochb", Prikaz::plochagraf, QT_TRANSLATE_NOOP("Nastroje", "Pl")),
        krivka("polob", Prikaz::polokoulegraf, QT_TRANSLATE_NOOP("Nastroje", "Pk")),
        okenni(p, "gsvz", {}, 25, Prikaz::gsvzg, {}, 1),
        krivka("plochfak", Prikaz::Plochafakul, QT_TRANSLATE_NOOP("Nastroje", "Pl.F")),
        okenni(p, "vsechny", QT_TRANSLATE_NOOP("Nastroje", "Tři  křivky"), 26, Prikaz::vsechny, {}, 2),
        okenni(p, "celkovy", QT_TRANSLATE_NOOP("Nastroje", "Celková koule"), 27, Prikaz::celkovy, {}, 2),
        okenni(p, "sevrni", QT_TRANSLATE_NOOP("Nastroje", "Severní  polokoule"), 28, Prikaz::severg, {}, 2),
        okenni(p, "jizni", QT_TRANSLATE_NOOP("Nastroje", "Jižní polokoule"), 29, Prikaz::jihg, {}, 2),
        okenni(p, "stupnice", QT_TRANSLATE_NOOP("Nastroje", "Stupnice"), 30, Prikaz::stupnice),
        zavrit(p, "SpeedButton13"),
    };
}

// Three independent groups: 1 the curves, 2 zakrsovy, mesicni and rocni, 3 CElek, severni, jizniv
// and sev_jih. Group numbers are counted within a panel, so group 1 here has nothing to do with
// group 1 of prografy, and code that looks for the partners of a button has to compare both panel
// and skupina.
std::vector<Tlacitko> provyhlazovaci()
{
    const QString p = QStringLiteral("provyhlazovaci");
    // The curve buttons of the smoothed graphs carry the captions of their daily counterparts.
    const auto krivka = [&p](const char *nazev, Prikaz obsluha, const QString &popis) {
        // Unlike its namesake in prografy this one leaves the hint empty.
        return okenni(p, nazev, {}, -1, obsluha, popis, 1);
    };
    return {
        krivka("gv", Prikaz::gvyhl, QStringLiteral("g")),
        krivka("fv", Prikaz::fvyhl, QStringLiteral("f")),
        krivka("rv", Prikaz::rvyhl, QStringLiteral("r")),
        krivka("cvv", Prikaz::cvvyhl, QStringLiteral("CV")),
        krivka("snv", Prikaz::snvyhl, QStringLiteral("SN")),
        krivka("rbv", Prikaz::rbvyhl, QStringLiteral("RB")),
        krivka("plochv", Prikaz::plochavyhl, QT_TRANSLATE_NOOP("Nastroje", "Pl")),
        krivka("polokouv", Prikaz::polokvyhl, QT_TRANSLATE_NOOP("Nastroje", "Pk")),
        okenni(p, "stupnicevyhl", {}, 30, Prikaz::stupnic),
        okenni(p, "zakrsovy", QT_TRANSLATE_NOOP("Nastroje", "Z"), -1, Prikaz::zaznamova, QT_TRANSLATE_NOOP("Nastroje", "Z"), 2),
        okenni(p, "mesicni", QT_TRANSLATE_NOOP("Nastroje", "M"), -1, Prikaz::mesicni, QT_TRANSLATE_NOOP("Nastroje", "M"), 2),
        okenni(p, "rocni", QT_TRANSLATE_NOOP("Nastroje", "R"), -1, Prikaz::rocni, QT_TRANSLATE_NOOP("Nastroje", "R"), 2),
        okenni(p, "CElek", QT_TRANSLATE_NOOP("Nastroje", "Vyhlazená celková"), 27, Prikaz::CElek, {}, 3),
        okenni(p, "severni", QT_TRANSLATE_NOOP("Nastroje", "Vyhlazená severní"), 28, Prikaz::severni, {}, 3),
        okenni(p, "jizniv", QT_TRANSLATE_NOOP("Nastroje", "Vyhlazená jižní"), 29, Prikaz::jizniv, {}, 3),
        okenni(p, "sev_jih", QT_TRANSLATE_NOOP("Nastroje", "Porovnání  sever a jih"), -1, Prikaz::sev_jih,
               QT_TRANSLATE_NOOP("Nastroje", "S-J"), 3),
        okenni(p, "zmensit", QStringLiteral("><"), -1, Prikaz::zmensit, QStringLiteral("><")),
        okenni(p, "rozsirit", QStringLiteral("<>"), -1, Prikaz::rozsirit, QStringLiteral("<>")),
        zavrit(p, "SpeedButton11"),
    };
}

// The four map layouts mapam, dlouham, vysokam and SpeedButton5 form group 1. The remaining
// buttons are outside it, so pressing one of them does not release the chosen layout.
std::vector<Tlacitko> promapu()
{
    const QString p = QStringLiteral("promapu");
    return {
        okenni(p, "rotacem", QT_TRANSLATE_NOOP("Nastroje", "Výběr rotace"), 31, Prikaz::vyberm),
        okenni(p, "mapam", QT_TRANSLATE_NOOP("Nastroje", "Synoptická mapa"), 8, Prikaz::mapky, {}, 1),
        okenni(p, "dlouham", QT_TRANSLATE_NOOP("Nastroje", "Dlouhá mapa"), 32, Prikaz::dlouhamap, {}, 1),
        okenni(p, "vysokam", QT_TRANSLATE_NOOP("Nastroje", "Vysoká mapa"), 33, Prikaz::vysokamap, {}, 1),
        okenni(p, "SpeedButton5", QT_TRANSLATE_NOOP("Nastroje", "Dvě mapy nad sebou "), 34, Prikaz::dvenadsebou, {}, 1),
        okenni(p, "koronagraf", QT_TRANSLATE_NOOP("Nastroje", "Korona graf"), 35, Prikaz::KoronaGraf),
        okenni(p, "koronaitensit", QT_TRANSLATE_NOOP("Nastroje", "Korona  motýlek"), -1, Prikaz::koronamotyl,
               QT_TRANSLATE_NOOP("Nastroje", "KM")),
        okenni(p, "koronsku", QT_TRANSLATE_NOOP("Nastroje", "Korona skutečná"), 24, Prikaz::koronaglob),
        ctyrstavove(okenni(p, "koronpod", QT_TRANSLATE_NOOP("Nastroje", "Pod kreslit koronu"), -1, Prikaz::koronapod), 2),
        okenni(p, "magnetpod", QT_TRANSLATE_NOOP("Nastroje", "Podkreslit magnetosférou"), 36, Prikaz::MagnetoSfera1),
        okenni(p, "srovnan", QT_TRANSLATE_NOOP("Nastroje", "Srovnávání"), 37, Prikaz::Srovnani),
        okenni(p, "SpeedButton6", QStringLiteral("2x"), -1, Prikaz::SpeedButton6, QStringLiteral("2x")),
        okenni(p, "vloztext", QT_TRANSLATE_NOOP("Nastroje", "Před tiskem možno vložit text"), -1, Prikaz::vloztext,
               QStringLiteral("A")),
        zavrit(p, "SpeedButton10"),
    };
}

// Two groups, asme with asro and the hidden vysasimet, and polohy with polohym and polohyr.
// SpeedButton4 is the exception among the window panels: made by hlavni, it sits on this panel but
// gives its command to the main window.
std::vector<Tlacitko> provysledky()
{
    const QString p = QStringLiteral("provysledky");
    // The caption serves as the hint too. The button starts outside any group; those that need one
    // are wrapped in vSkupine.
    const auto text = [&p](const char *nazev, Prikaz obsluha, const QString &popis) {
        return okenni(p, nazev, popis, -1, obsluha, popis);
    };
    // A picture alone, with neither hint nor caption. The picture number stands before the handler
    // here, the other way round than in okenni's callers would suggest from text.
    const auto obrazek = [&p](const char *nazev, int i, Prikaz obsluha) {
        return okenni(p, nazev, {}, i, obsluha);
    };
    return {
        text("vlastniv", Prikaz::vlastni, QT_TRANSLATE_NOOP("Nastroje", "Vla")),
        text("oficialv", Prikaz::oficialni, QT_TRANSLATE_NOOP("Nastroje", "Ofi")),
        text("CVvysledky", Prikaz::CVvysledek, QStringLiteral("CV")),
        obrazek("namercelek", 38, Prikaz::celkovynam),
        obrazek("namersever", 39, Prikaz::severnam),
        obrazek("namerjih", 40, Prikaz::jihnam),
        obrazek("vyhlcelek", 41, Prikaz::celkovyvyr),
        obrazek("vyhlsever", 42, Prikaz::severvyr),
        obrazek("vyhljih", 43, Prikaz::jihvyr),
        obrazek("pozorovatelv", 44, Prikaz::pozorovatele),
        obrazek("vyskytskup", 45, Prikaz::vyskit),
        obrazek("vyvojskup", 46, Prikaz::Vvojskupin1),
        obrazek("promapovy", 8, Prikaz::udajmapa),
        obrazek("velikost", 47, Prikaz::veliky),
        text("SpeedButton1", Prikaz::Bezaktivity, QT_TRANSLATE_NOOP("Nastroje", "Bez")),
        vSkupine(text("asme", Prikaz::asme, QT_TRANSLATE_NOOP("Nastroje", "M")), 1),
        vSkupine(text("asro", Prikaz::asro, QT_TRANSLATE_NOOP("Nastroje", "R")), 1),
        vSkupine(text("polohy", Prikaz::polohy, QStringLiteral("P")), 2),
        vSkupine(text("polohym", Prikaz::polohym, QStringLiteral("RM")), 2),
        vSkupine(text("polohyr", Prikaz::polohyr, QStringLiteral("PR")), 2),
        skryte(text("AsinTXT", Prikaz::asimtxt, QStringLiteral("TXT"))),
        skryte(text("zapidosoudorutxt", Prikaz::polohytext, QStringLiteral("TXT"))),
        text("SpeedButton8", Prikaz::namdocsv, QT_TRANSLATE_NOOP("Nastroje", "Do CSV souboru")),
        hlavni(p, "SpeedButton4", QStringLiteral("L B P"), -1, Prikaz::SpeedButton4, QStringLiteral("L B P")),
        // In the group of asme and asro: pressing it releases both.
        skryte(vSkupine(obrazek("vysasimet", 7, Prikaz::vysasimet), 1)),
        zavrit(p, "SpeedButton9"),
    };
}

std::vector<Tlacitko> vsechnaTlacitka()
{
    std::vector<Tlacitko> v;
    // The panels follow in the order of nazvyPanelu, and within a panel the buttons keep the order
    // of its list. A new panel has to be added in both places, with the same name in its buttons
    // as in nazvyPanelu. The list holds the vectors as const, so the buttons are copied, not
    // moved.
    for (auto &&panel : {zakladni(), promotylek(), prografy(), provyhlazovaci(), promapu(), provysledky()})
        v.insert(v.end(), panel.begin(), panel.end());
    return v;
}

PolozkaMenu polozka(const char *nazev, Prikaz prikaz, const QString &popis, const char *rodic,
                    DruhPolozky druh = DruhPolozky::Prikaz)
{
    // The values are matched to the fields of PolozkaMenu by position, so a field added or moved
    // there has to be followed here. An entry starts visible and without a shortcut; zkratkou and
    // polozkyMenu change that afterwards.
    return {QString::fromLatin1(nazev), prikaz, popis, QString::fromLatin1(rodic), druh, false, {}};
}

// Adds a keyboard shortcut to a finished entry, so that polozka needs no further argument for the
// one entry that has it, zpet with Ctrl+Z.
PolozkaMenu zkratkou(PolozkaMenu p, const QString &zkratka)
{
    p.zkratka = zkratka;
    return p;
}

// A submenu gives no command of its own. Its nazev is what its entries repeat as rodic, as
// ulozitdat does with "ulozitdata", so renaming it means changing them as well.
PolozkaMenu podmenu(const char *nazev, const QString &popis, const char *rodic)
{
    return polozka(nazev, Prikaz::zadny, popis, rodic, DruhPolozky::Podmenu);
}

} // namespace

QString prelozeny(const QString &text)
{
    // The context has to be the one used in QT_TRANSLATE_NOOP, and the text has to match the
    // marked one exactly, double and trailing spaces included: "Nový  zákres" with a single space
    // would find no translation. Qt then returns the text itself, which is also how unmarked
    // captions such as "CV" pass through unchanged.
    return QCoreApplication::translate("Nastroje", text.toUtf8().constData());
}

const QStringList &nazvyPanelu()
{
    // The names have to equal those the panel functions put into Tlacitko::panel; a button whose
    // panel is spelled differently would belong to none of these.
    static const QStringList nazvy = {panelZakladni,           QStringLiteral("promotylek"),
                                      QStringLiteral("prografy"), QStringLiteral("provyhlazovaci"),
                                      QStringLiteral("promapu"),  QStringLiteral("provysledky")};
    return nazvy;
}

const std::vector<Tlacitko> &tlacitkaPanelu()
{
    // Built once, at the first call, and kept until the program ends, so callers may hold
    // references and pointers to single buttons. The texts inside are not translated yet, which
    // makes the moment of the first call independent of the loading of translations.
    static const std::vector<Tlacitko> tlacitka = vsechnaTlacitka();
    return tlacitka;
}

const std::vector<PolozkaMenu> &polozkyMenu()
{
    using enum DruhPolozky;
    // The using enum above also brings in an enumerator called Prikaz, yet Prikaz::novy still
    // means the command: before :: only types and namespaces are looked up. The list is made in a
    // lambda, run once, so that an entry can still be changed before the table becomes const.
    static const std::vector<PolozkaMenu> polozky = [] {
        // A submenu stands before the entries that name it as rodic, nested ones included:
        // ulozitdata before ulozitdat, asymetrie before asyroz. Keeping this order lets a menu be
        // built in one pass, with each parent already there when its entries come.
        std::vector<PolozkaMenu> v = {
            podmenu("zadavani", QT_TRANSLATE_NOOP("Nastroje", "&Zadávání"), ""),
            polozka("novy", Prikaz::novy, QT_TRANSLATE_NOOP("Nastroje", "&Nový zákres"), "zadavani"),
            polozka("zvlastni", Prikaz::zvlastni, QT_TRANSLATE_NOOP("Nastroje", "&Zvlášťní zákres"), "zadavani"),
            polozka("oprava", Prikaz::oprava, QT_TRANSLATE_NOOP("Nastroje", "&Oprava  dat"), "zadavani"),
            polozka("smazat", Prikaz::smazat, QT_TRANSLATE_NOOP("Nastroje", "Smazat záznam"), "zadavani"),
            zkratkou(polozka("zpet", Prikaz::zpet, QT_TRANSLATE_NOOP("Nastroje", "Zpět"), "zadavani"), QStringLiteral("Ctrl+Z")),
            polozka("importSrs", Prikaz::importSrs, QT_TRANSLATE_NOOP("Nastroje", "Import NOAA SRS…"), "zadavani"),
            polozka("importSilso", Prikaz::importSilso, QT_TRANSLATE_NOOP("Nastroje", "Import SILSO…"), "zadavani"),
            podmenu("ulozitdata", QT_TRANSLATE_NOOP("Nastroje", "&Uložit data"), "zadavani"),
            polozka("ulozitdat", Prikaz::ulozitdat, QT_TRANSLATE_NOOP("Nastroje", "Uložit data"), "ulozitdata"),
            polozka("ulozASCI", Prikaz::ulozASCI, QT_TRANSLATE_NOOP("Nastroje", "Uložit jako ASCI"), "ulozitdata"),
            polozka("Polohyfakul1", Prikaz::Polohyfakul1, QT_TRANSLATE_NOOP("Nastroje", "Polohy fakulí CSV"), "ulozitdata"),
            polozka("posledni1", Prikaz::posledni1, QT_TRANSLATE_NOOP("Nastroje", "&Poslední zákres"), "zadavani"),
            polozka("tisk1", Prikaz::tisk1, QT_TRANSLATE_NOOP("Nastroje", "Tisk zákresu"), "zadavani"),
            polozka("Ulozkresy", Prikaz::Ulozkresy, QT_TRANSLATE_NOOP("Nastroje", "Ulož zákresy (bmp)"), "zadavani"),
            polozka("konec", Prikaz::konec, QT_TRANSLATE_NOOP("Nastroje", "&Konec"), "zadavani"),
            podmenu("Grafy1", QT_TRANSLATE_NOOP("Nastroje", "&Grafy"), ""),
            polozka("motylek1", Prikaz::motylek1, QT_TRANSLATE_NOOP("Nastroje", "&Motýlek"), "Grafy1"),
            polozka("graf", Prikaz::graf, QT_TRANSLATE_NOOP("Nastroje", "&Grafy"), "Grafy1"),
            polozka("vyhlazovaci", Prikaz::vyhlazovaci, QT_TRANSLATE_NOOP("Nastroje", "&Vyhlazovací"), "Grafy1"),
            podmenu("asymetrie", QT_TRANSLATE_NOOP("Nastroje", "&Asymetrie"), "Grafy1"),
            polozka("asyroz", Prikaz::asyroz, QT_TRANSLATE_NOOP("Nastroje", "Asymetrie rozdílová"), "asymetrie", Volba),
            polozka("asypo", Prikaz::asypo, QT_TRANSLATE_NOOP("Nastroje", "Asymetrie podílová"), "asymetrie", Volba),
            polozka("map", Prikaz::map, QT_TRANSLATE_NOOP("Nastroje", "&Mapy"), "Grafy1"),
            polozka("vysledky1", Prikaz::vysledky1, QT_TRANSLATE_NOOP("Nastroje", "&Výsledky"), ""),
            polozka("About1", Prikaz::About1, QT_TRANSLATE_NOOP("Nastroje", "&About"), ""),
            polozka("napoveda", Prikaz::napoveda, QT_TRANSLATE_NOOP("Nastroje", "Nápověda"), ""),
            // In both languages, so that either finds it; the languages named in their own.
            podmenu("jazyk", QStringLiteral("Jazyk / Language"), ""),
            polozka("jazykCs", Prikaz::jazykCs, QStringLiteral("Čeština"), "jazyk", Volba),
            polozka("jazykEn", Prikaz::jazykEn, QStringLiteral("English"), "jazyk", Volba),
            polozka("souslunce", Prikaz::souslunce, QT_TRANSLATE_NOOP("Nastroje", "Souřadnice slunce"), ""),
        };
        // Hides souslunce, and only because it is the last entry. One appended after it would be
        // hidden in its place and souslunce would appear, so new entries belong further up.
        v.back().skryta = true;
        return v;
    }();
    return polozky;
}

} // namespace app
