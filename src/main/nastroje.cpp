#include "nastroje.h"

namespace app {

namespace {

Tlacitko prikaz(const QString &panel, const char *nazev, const QString &napoveda, int obrazek,
                const char *obsluha, const QString &popis = {})
{
    Tlacitko t;
    t.nazev = QString::fromLatin1(nazev);
    t.panel = panel;
    t.napoveda = napoveda;
    t.popis = popis;
    t.obrazek = obrazek;
    t.obsluha = QString::fromLatin1(obsluha);
    return t;
}

// A button that runs a handler of the window showing the panel.
Tlacitko okenni(const QString &panel, const char *nazev, const QString &napoveda, int obrazek,
                const char *obsluha, const QString &popis = {}, int skupina = 0)
{
    Tlacitko t = prikaz(panel, nazev, napoveda, obrazek, obsluha, popis);
    t.cil = Cil::Okno;
    t.skupina = skupina;
    return t;
}

Tlacitko zavrit(const QString &panel, const char *nazev)
{
    Tlacitko t = prikaz(panel, nazev, QStringLiteral("Zavřít"), -1, "", QStringLiteral("Zavřít"));
    t.cil = Cil::Zavrit;
    return t;
}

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

Tlacitko skryte(Tlacitko t)
{
    t.skryte = true;
    return t;
}

std::vector<Tlacitko> zakladni()
{
    const QString p = panelZakladni;
    return {
        prikaz(p, "novyzakres", QStringLiteral("Nový  zákres"), 0, "novy"),
        prikaz(p, "zvlastnizakrrs", QStringLiteral("Zvláštní zákres"), 1, "zvlastni"),
        prikaz(p, "opravazaz", QStringLiteral("Oprava  záznamu"), -1, "oprava", QStringLiteral("O")),
        prikaz(p, "zfota", QStringLiteral("Zadávání z přefoceného zákresu "), -1, "zfota",
               QStringLiteral("Foto")),
        prikaz(p, "ulozit", QStringLiteral("Uložit data"), 2, "ulozitdat"),
        prikaz(p, "poslednizaz", QStringLiteral("Poslední záznam"), 3, "posledni1"),
        prikaz(p, "motylekz", QStringLiteral("Motýlkový diagram"), 4, "motylek1"),
        prikaz(p, "grafyz", QStringLiteral("Denní grafy"), 5, "graf"),
        prikaz(p, "vyhladitz", QStringLiteral("Vyhlazené grafy"), 6, "vyhlazovaci"),
        prikaz(p, "asimetryz", QStringLiteral("Asymetrie grafy"), 7, "asypo"),
        prikaz(p, "mapyz", QStringLiteral("Synoptické mapy"), 8, "map"),
        prikaz(p, "vysledekz", QStringLiteral("Výsledky"), 9, "vysledky1"),
        ctyrstavove(prikaz(p, "menvet", QStringLiteral("Zmenšit - zvětšit"), -1, "menvet"), 0),
        prikaz(p, "pomocnaskvrna", QStringLiteral("Vzdálenost pomocné skvrny"), 11, "pomocnaskvrna"),
        prikaz(p, "SpeedButton2", QStringLiteral("Orientace"), 10, "SpeedButton2"),
        prikaz(p, "SpeedButton3", QStringLiteral("Uložit obrázek zákresu"), -1, "Ulozkresy",
               QStringLiteral("BMP")),
        prikaz(p, "SpeedButton14", QStringLiteral("Uloží kopii okna v jpg "), -1, "SpeedButton14",
               QStringLiteral("JPG")),
        prikaz(p, "SpeedButton7", {}, -1, "tisk1", QStringLiteral("Tisk")),
    };
}

std::vector<Tlacitko> promotylek()
{
    const QString p = QStringLiteral("promotylek");
    return {
        okenni(p, "vlevo", QStringLiteral("Zúžit "), 12, "vlevo"),
        okenni(p, "vpravo", QStringLiteral("Rozšířit"), 13, "vpravo"),
        okenni(p, "vetsi", QStringLiteral("Zvýšit"), 14, "vetsi"),
        okenni(p, "mensi", QStringLiteral("Snížit"), 15, "mensi"),
        okenni(p, "skvrny", QStringLiteral("Skupiny"), 16, "skvrnymotClick", {}, 1),
        okenni(p, "fakule", QStringLiteral("Fakule"), 17, "fakulemotClick", {}, 1),
        okenni(p, "skvrfak", QStringLiteral("Skvrny i fakule"), 18, "celek1Click", {}, 1),
        okenni(p, "sirfakule", QStringLiteral("Šířka fakulí"), 19, "sirfakule"),
        okenni(p, "vyskvrn", QStringLiteral("Výška skupin"), 20, "vyskaskvrnClick"),
        okenni(p, "vyskhlaz", QStringLiteral("Výška vyhlazená"), 21, "vyskahlazenaClick"),
        okenni(p, "hranice", QStringLiteral("Ohraničení"), 22, "hraniceClick"),
        okenni(p, "vse", QStringLiteral("Veškeré ohraničení"), 23, "vseClick"),
        ctyrstavove(okenni(p, "podkresleni", QStringLiteral("Podkreslit"), -1, "Podkreslit1Click"), 1),
        okenni(p, "podkreskorona", QStringLiteral("Podkreslit zelenou koronu"), 24, "koronapodClick"),
        zavrit(p, "SpeedButton12"),
    };
}

std::vector<Tlacitko> prografy()
{
    const QString p = QStringLiteral("prografy");
    const auto krivka = [&p](const char *nazev, const char *obsluha, const QString &popis) {
        return okenni(p, nazev, popis, -1, obsluha, popis, 1);
    };
    return {
        krivka("gb", "ggrafClick", QStringLiteral("g")),
        krivka("fb", "fgrafClick", QStringLiteral("f")),
        krivka("rb", "rrelativniClick", QStringLiteral("r")),
        krivka("cvb", "cvgrafClick", QStringLiteral("CV")),
        krivka("snb", "sngrafClick", QStringLiteral("SN")),
        krivka("rbb", "rbgrafClick", QStringLiteral("RB")),
        krivka("plochb", "plochagrafClick", QStringLiteral("Pl")),
        krivka("polob", "polokoulegrafClick", QStringLiteral("Pk")),
        okenni(p, "gsvz", {}, 25, "gsvzgClick", {}, 1),
        krivka("plochfak", "PlochafakulClick", QStringLiteral("Pl.F")),
        okenni(p, "vsechny", QStringLiteral("Tři  křivky"), 26, "vsechnyClick", {}, 2),
        okenni(p, "celkovy", QStringLiteral("Celková koule"), 27, "celkovyClick", {}, 2),
        okenni(p, "sevrni", QStringLiteral("Severní  polokoule"), 28, "severgClick", {}, 2),
        okenni(p, "jizni", QStringLiteral("Jižní polokoule"), 29, "jihgClick", {}, 2),
        okenni(p, "stupnice", QStringLiteral("Stupnice"), 30, "stupniceClick"),
        zavrit(p, "SpeedButton13"),
    };
}

std::vector<Tlacitko> provyhlazovaci()
{
    const QString p = QStringLiteral("provyhlazovaci");
    // The curve buttons of the smoothed graphs carry the captions of their daily counterparts.
    const auto krivka = [&p](const char *nazev, const char *obsluha, const QString &popis) {
        return okenni(p, nazev, {}, -1, obsluha, popis, 1);
    };
    return {
        krivka("gv", "gvyhlClick", QStringLiteral("g")),
        krivka("fv", "fvyhlClick", QStringLiteral("f")),
        krivka("rv", "rvyhlClick", QStringLiteral("r")),
        krivka("cvv", "cvvyhlClick", QStringLiteral("CV")),
        krivka("snv", "snvyhlClick", QStringLiteral("SN")),
        krivka("rbv", "rbvyhlClick", QStringLiteral("RB")),
        krivka("plochv", "plochavyhlClick", QStringLiteral("Pl")),
        krivka("polokouv", "polokvyhlClick", QStringLiteral("Pk")),
        okenni(p, "stupnicevyhl", {}, 30, "stupnicClick"),
        okenni(p, "zakrsovy", QStringLiteral("Z"), -1, "zaznamovaClick", QStringLiteral("Z"), 2),
        okenni(p, "mesicni", QStringLiteral("M"), -1, "mesicniClick", QStringLiteral("M"), 2),
        okenni(p, "rocni", QStringLiteral("R"), -1, "rocniClick", QStringLiteral("R"), 2),
        okenni(p, "CElek", QStringLiteral("Vyhlazená celková"), 27, "CElek", {}, 3),
        okenni(p, "severni", QStringLiteral("Vyhlazená severní"), 28, "severni", {}, 3),
        okenni(p, "jizniv", QStringLiteral("Vyhlazená jižní"), 29, "jizniv", {}, 3),
        okenni(p, "sev_jih", QStringLiteral("Porovnání  sever a jih"), -1, "sev_jih",
               QStringLiteral("S-J"), 3),
        okenni(p, "zmensit", QStringLiteral("><"), -1, "zmensit", QStringLiteral("><")),
        okenni(p, "rozsirit", QStringLiteral("<>"), -1, "rozsirit", QStringLiteral("<>")),
        zavrit(p, "SpeedButton11"),
    };
}

std::vector<Tlacitko> promapu()
{
    const QString p = QStringLiteral("promapu");
    return {
        okenni(p, "rotacem", QStringLiteral("Výběr rotace"), 31, "vybermClick"),
        okenni(p, "mapam", QStringLiteral("Synoptická mapa"), 8, "mapkyClick", {}, 1),
        okenni(p, "dlouham", QStringLiteral("Dlouhá mapa"), 32, "dlouhamapClick", {}, 1),
        okenni(p, "vysokam", QStringLiteral("Vysoká mapa"), 33, "vysokamapClick", {}, 1),
        okenni(p, "SpeedButton5", QStringLiteral("Dvě mapy nad sebou "), 34, "dvenadsebouClick", {}, 1),
        okenni(p, "koronagraf", QStringLiteral("Korona graf"), 35, "KoronaGrafClick"),
        okenni(p, "koronaitensit", QStringLiteral("Korona  motýlek"), -1, "koronamotylClick",
               QStringLiteral("KM")),
        okenni(p, "koronsku", QStringLiteral("Korona skutečná"), 24, "koronaglobClick"),
        ctyrstavove(okenni(p, "koronpod", QStringLiteral("Pod kreslit koronu"), -1, "koronapodClick"), 2),
        okenni(p, "magnetpod", QStringLiteral("Podkreslit magnetosférou"), 36, "MagnetoSfera1Click"),
        okenni(p, "srovnan", QStringLiteral("Srovnávání"), 37, "SrovnaniClick"),
        okenni(p, "SpeedButton6", QStringLiteral("2x"), -1, "SpeedButton6", QStringLiteral("2x")),
        okenni(p, "vloztext", QStringLiteral("Před tiskem možno vložit text"), -1, "vloztext",
               QStringLiteral("A")),
        zavrit(p, "SpeedButton10"),
    };
}

std::vector<Tlacitko> provysledky()
{
    const QString p = QStringLiteral("provysledky");
    const auto text = [&p](const char *nazev, const char *obsluha, const QString &popis) {
        return okenni(p, nazev, popis, -1, obsluha, popis);
    };
    const auto obrazek = [&p](const char *nazev, int i, const char *obsluha) {
        return okenni(p, nazev, {}, i, obsluha);
    };
    return {
        text("vlastniv", "vlastniClick", QStringLiteral("Vla")),
        text("oficialv", "oficialniClick", QStringLiteral("Ofi")),
        text("CVvysledky", "CVvysledekClick", QStringLiteral("CV")),
        obrazek("namercelek", 38, "celkovynamClick"),
        obrazek("namersever", 39, "severnamClick"),
        obrazek("namerjih", 40, "jihnamClick"),
        obrazek("vyhlcelek", 41, "celkovyvyrClick"),
        obrazek("vyhlsever", 42, "severvyrClick"),
        obrazek("vyhljih", 43, "jihvyrClick"),
        obrazek("pozorovatelv", 44, "pozorovateleClick"),
        obrazek("vyskytskup", 45, "vyskitClick"),
        obrazek("vyvojskup", 46, "Vvojskupin1Click"),
        obrazek("promapovy", 8, "udajmapaClick"),
        obrazek("velikost", 47, "velikyClick"),
        text("SpeedButton1", "BezaktivityClick", QStringLiteral("Bez")),
        vSkupine(text("asme", "dataasimClick", QStringLiteral("M")), 1),
        vSkupine(text("asro", "dataasimClick", QStringLiteral("R")), 1),
        vSkupine(text("polohy", "polohy1Click", QStringLiteral("P")), 2),
        vSkupine(text("polohym", "polohy1Click", QStringLiteral("RM")), 2),
        vSkupine(text("polohyr", "polohy1Click", QStringLiteral("PR")), 2),
        skryte(text("AsinTXT", "asimtxt", QStringLiteral("TXT"))),
        skryte(text("zapidosoudorutxt", "polohytext", QStringLiteral("TXT"))),
        text("SpeedButton8", "namdocsv", QStringLiteral("Do CSV souboru")),
        prikaz(p, "SpeedButton4", QStringLiteral("L B P"), -1, "SpeedButton4", QStringLiteral("L B P")),
        // In the group of asme and asro: pressing it releases both.
        skryte(vSkupine(obrazek("vysasimet", 7, ""), 1)),
        zavrit(p, "SpeedButton9"),
    };
}

std::vector<Tlacitko> vsechnaTlacitka()
{
    std::vector<Tlacitko> v;
    for (auto &&panel : {zakladni(), promotylek(), prografy(), provyhlazovaci(), promapu(), provysledky()})
        v.insert(v.end(), panel.begin(), panel.end());
    return v;
}

PolozkaMenu polozka(const char *nazev, const QString &popis, const char *rodic,
                    DruhPolozky druh = DruhPolozky::Prikaz)
{
    return {QString::fromLatin1(nazev), popis, QString::fromLatin1(rodic), druh, false};
}

} // namespace

const QStringList &nazvyPanelu()
{
    static const QStringList nazvy = {panelZakladni,           QStringLiteral("promotylek"),
                                      QStringLiteral("prografy"), QStringLiteral("provyhlazovaci"),
                                      QStringLiteral("promapu"),  QStringLiteral("provysledky")};
    return nazvy;
}

const std::vector<Tlacitko> &tlacitkaPanelu()
{
    static const std::vector<Tlacitko> tlacitka = vsechnaTlacitka();
    return tlacitka;
}

const std::vector<PolozkaMenu> &polozkyMenu()
{
    using enum DruhPolozky;
    static const std::vector<PolozkaMenu> polozky = [] {
        std::vector<PolozkaMenu> v = {
            polozka("zadavani", QStringLiteral("&Zadávání"), "", Podmenu),
            polozka("novy", QStringLiteral("&Nový zákres"), "zadavani"),
            polozka("zvlastni", QStringLiteral("&Zvlášťní zákres"), "zadavani"),
            polozka("oprava", QStringLiteral("&Oprava  dat"), "zadavani"),
            polozka("importSrs", QStringLiteral("Import NOAA SRS…"), "zadavani"),
            polozka("ulozitdata", QStringLiteral("&Uložit data"), "zadavani", Podmenu),
            polozka("ulozitdat", QStringLiteral("Uložit data"), "ulozitdata"),
            polozka("ulozASCI", QStringLiteral("Uložit jako ASCI"), "ulozitdata"),
            polozka("Polohyfakul1", QStringLiteral("Polohy fakulí CSV"), "ulozitdata"),
            polozka("posledni1", QStringLiteral("&Poslední zákres"), "zadavani"),
            polozka("tisk1", QStringLiteral("Tisk zákresu"), "zadavani"),
            polozka("Ulozkresy", QStringLiteral("Ulož zákresy (bmp)"), "zadavani"),
            polozka("konec", QStringLiteral("&Konec"), "zadavani"),
            polozka("Grafy1", QStringLiteral("&Grafy"), "", Podmenu),
            polozka("motylek1", QStringLiteral("&Motýlek"), "Grafy1"),
            polozka("graf", QStringLiteral("&Grafy"), "Grafy1"),
            polozka("vyhlazovaci", QStringLiteral("&Vyhlazovací"), "Grafy1"),
            polozka("asymetrie", QStringLiteral("&Asymetrie"), "Grafy1", Podmenu),
            polozka("asyroz", QStringLiteral("Asymetrie rozdílová"), "asymetrie", Volba),
            polozka("asypo", QStringLiteral("Asymetrie podílová"), "asymetrie", Volba),
            polozka("map", QStringLiteral("&Mapy"), "Grafy1"),
            polozka("vysledky1", QStringLiteral("&Výsledky"), ""),
            polozka("About1", QStringLiteral("&About"), ""),
            polozka("napoveda", QStringLiteral("Nápověda"), ""),
            polozka("souslunce", QStringLiteral("Souřadnice slunce"), ""),
        };
        v.back().skryta = true;
        return v;
    }();
    return polozky;
}

} // namespace app
