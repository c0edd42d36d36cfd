#include "nastroje.h"

namespace app {

namespace {

// A button that gives a command of the main window.
Tlacitko hlavni(const QString &panel, const char *nazev, const QString &napoveda, int obrazek,
                Prikaz prikaz, const QString &popis = {})
{
    Tlacitko t;
    t.nazev = QString::fromLatin1(nazev);
    t.panel = panel;
    t.napoveda = napoveda;
    t.popis = popis;
    t.obrazek = obrazek;
    t.prikaz = prikaz;
    return t;
}

// A button that runs a handler of the window showing the panel.
Tlacitko okenni(const QString &panel, const char *nazev, const QString &napoveda, int obrazek,
                Prikaz obsluha, const QString &popis = {}, int skupina = 0)
{
    Tlacitko t = hlavni(panel, nazev, napoveda, obrazek, obsluha, popis);
    t.cil = Cil::Okno;
    t.skupina = skupina;
    return t;
}

Tlacitko zavrit(const QString &panel, const char *nazev)
{
    Tlacitko t = hlavni(panel, nazev, QStringLiteral("Zavřít"), -1, Prikaz::zadny, QStringLiteral("Zavřít"));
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
        hlavni(p, "novyzakres", QStringLiteral("Nový  zákres"), 0, Prikaz::novy),
        hlavni(p, "zvlastnizakrrs", QStringLiteral("Zvláštní zákres"), 1, Prikaz::zvlastni),
        hlavni(p, "opravazaz", QStringLiteral("Oprava  záznamu"), -1, Prikaz::oprava, QStringLiteral("O")),
        hlavni(p, "zfota", QStringLiteral("Zadávání z přefoceného zákresu "), -1, Prikaz::zfota,
               QStringLiteral("Foto")),
        hlavni(p, "ulozit", QStringLiteral("Uložit data"), 2, Prikaz::ulozitdat),
        hlavni(p, "poslednizaz", QStringLiteral("Poslední záznam"), 3, Prikaz::posledni1),
        hlavni(p, "motylekz", QStringLiteral("Motýlkový diagram"), 4, Prikaz::motylek1),
        hlavni(p, "grafyz", QStringLiteral("Denní grafy"), 5, Prikaz::graf),
        hlavni(p, "vyhladitz", QStringLiteral("Vyhlazené grafy"), 6, Prikaz::vyhlazovaci),
        hlavni(p, "asimetryz", QStringLiteral("Asymetrie grafy"), 7, Prikaz::asypo),
        hlavni(p, "mapyz", QStringLiteral("Synoptické mapy"), 8, Prikaz::map),
        hlavni(p, "vysledekz", QStringLiteral("Výsledky"), 9, Prikaz::vysledky1),
        ctyrstavove(hlavni(p, "menvet", QStringLiteral("Zmenšit - zvětšit"), -1, Prikaz::menvet), 0),
        hlavni(p, "pomocnaskvrna", QStringLiteral("Vzdálenost pomocné skvrny"), 11, Prikaz::pomocnaskvrna),
        hlavni(p, "SpeedButton2", QStringLiteral("Orientace"), 10, Prikaz::SpeedButton2),
        hlavni(p, "SpeedButton3", QStringLiteral("Uložit obrázek zákresu"), -1, Prikaz::Ulozkresy,
               QStringLiteral("BMP")),
        hlavni(p, "SpeedButton14", QStringLiteral("Uloží kopii okna v jpg "), -1, Prikaz::SpeedButton14,
               QStringLiteral("JPG")),
        hlavni(p, "SpeedButton7", {}, -1, Prikaz::tisk1, QStringLiteral("Tisk")),
    };
}

std::vector<Tlacitko> promotylek()
{
    const QString p = QStringLiteral("promotylek");
    return {
        okenni(p, "vlevo", QStringLiteral("Zúžit "), 12, Prikaz::vlevo),
        okenni(p, "vpravo", QStringLiteral("Rozšířit"), 13, Prikaz::vpravo),
        okenni(p, "vetsi", QStringLiteral("Zvýšit"), 14, Prikaz::vetsi),
        okenni(p, "mensi", QStringLiteral("Snížit"), 15, Prikaz::mensi),
        okenni(p, "skvrny", QStringLiteral("Skupiny"), 16, Prikaz::skvrnymot, {}, 1),
        okenni(p, "fakule", QStringLiteral("Fakule"), 17, Prikaz::fakulemot, {}, 1),
        okenni(p, "skvrfak", QStringLiteral("Skvrny i fakule"), 18, Prikaz::celek1, {}, 1),
        okenni(p, "sirfakule", QStringLiteral("Šířka fakulí"), 19, Prikaz::sirfakule),
        okenni(p, "vyskvrn", QStringLiteral("Výška skupin"), 20, Prikaz::vyskaskvrn),
        okenni(p, "vyskhlaz", QStringLiteral("Výška vyhlazená"), 21, Prikaz::vyskahlazena),
        okenni(p, "hranice", QStringLiteral("Ohraničení"), 22, Prikaz::hranice),
        okenni(p, "vse", QStringLiteral("Veškeré ohraničení"), 23, Prikaz::vse),
        ctyrstavove(okenni(p, "podkresleni", QStringLiteral("Podkreslit"), -1, Prikaz::Podkreslit1), 1),
        okenni(p, "podkreskorona", QStringLiteral("Podkreslit zelenou koronu"), 24, Prikaz::koronapod),
        zavrit(p, "SpeedButton12"),
    };
}

std::vector<Tlacitko> prografy()
{
    const QString p = QStringLiteral("prografy");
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
        krivka("plochb", Prikaz::plochagraf, QStringLiteral("Pl")),
        krivka("polob", Prikaz::polokoulegraf, QStringLiteral("Pk")),
        okenni(p, "gsvz", {}, 25, Prikaz::gsvzg, {}, 1),
        krivka("plochfak", Prikaz::Plochafakul, QStringLiteral("Pl.F")),
        okenni(p, "vsechny", QStringLiteral("Tři  křivky"), 26, Prikaz::vsechny, {}, 2),
        okenni(p, "celkovy", QStringLiteral("Celková koule"), 27, Prikaz::celkovy, {}, 2),
        okenni(p, "sevrni", QStringLiteral("Severní  polokoule"), 28, Prikaz::severg, {}, 2),
        okenni(p, "jizni", QStringLiteral("Jižní polokoule"), 29, Prikaz::jihg, {}, 2),
        okenni(p, "stupnice", QStringLiteral("Stupnice"), 30, Prikaz::stupnice),
        zavrit(p, "SpeedButton13"),
    };
}

std::vector<Tlacitko> provyhlazovaci()
{
    const QString p = QStringLiteral("provyhlazovaci");
    // The curve buttons of the smoothed graphs carry the captions of their daily counterparts.
    const auto krivka = [&p](const char *nazev, Prikaz obsluha, const QString &popis) {
        return okenni(p, nazev, {}, -1, obsluha, popis, 1);
    };
    return {
        krivka("gv", Prikaz::gvyhl, QStringLiteral("g")),
        krivka("fv", Prikaz::fvyhl, QStringLiteral("f")),
        krivka("rv", Prikaz::rvyhl, QStringLiteral("r")),
        krivka("cvv", Prikaz::cvvyhl, QStringLiteral("CV")),
        krivka("snv", Prikaz::snvyhl, QStringLiteral("SN")),
        krivka("rbv", Prikaz::rbvyhl, QStringLiteral("RB")),
        krivka("plochv", Prikaz::plochavyhl, QStringLiteral("Pl")),
        krivka("polokouv", Prikaz::polokvyhl, QStringLiteral("Pk")),
        okenni(p, "stupnicevyhl", {}, 30, Prikaz::stupnic),
        okenni(p, "zakrsovy", QStringLiteral("Z"), -1, Prikaz::zaznamova, QStringLiteral("Z"), 2),
        okenni(p, "mesicni", QStringLiteral("M"), -1, Prikaz::mesicni, QStringLiteral("M"), 2),
        okenni(p, "rocni", QStringLiteral("R"), -1, Prikaz::rocni, QStringLiteral("R"), 2),
        okenni(p, "CElek", QStringLiteral("Vyhlazená celková"), 27, Prikaz::CElek, {}, 3),
        okenni(p, "severni", QStringLiteral("Vyhlazená severní"), 28, Prikaz::severni, {}, 3),
        okenni(p, "jizniv", QStringLiteral("Vyhlazená jižní"), 29, Prikaz::jizniv, {}, 3),
        okenni(p, "sev_jih", QStringLiteral("Porovnání  sever a jih"), -1, Prikaz::sev_jih,
               QStringLiteral("S-J"), 3),
        okenni(p, "zmensit", QStringLiteral("><"), -1, Prikaz::zmensit, QStringLiteral("><")),
        okenni(p, "rozsirit", QStringLiteral("<>"), -1, Prikaz::rozsirit, QStringLiteral("<>")),
        zavrit(p, "SpeedButton11"),
    };
}

std::vector<Tlacitko> promapu()
{
    const QString p = QStringLiteral("promapu");
    return {
        okenni(p, "rotacem", QStringLiteral("Výběr rotace"), 31, Prikaz::vyberm),
        okenni(p, "mapam", QStringLiteral("Synoptická mapa"), 8, Prikaz::mapky, {}, 1),
        okenni(p, "dlouham", QStringLiteral("Dlouhá mapa"), 32, Prikaz::dlouhamap, {}, 1),
        okenni(p, "vysokam", QStringLiteral("Vysoká mapa"), 33, Prikaz::vysokamap, {}, 1),
        okenni(p, "SpeedButton5", QStringLiteral("Dvě mapy nad sebou "), 34, Prikaz::dvenadsebou, {}, 1),
        okenni(p, "koronagraf", QStringLiteral("Korona graf"), 35, Prikaz::KoronaGraf),
        okenni(p, "koronaitensit", QStringLiteral("Korona  motýlek"), -1, Prikaz::koronamotyl,
               QStringLiteral("KM")),
        okenni(p, "koronsku", QStringLiteral("Korona skutečná"), 24, Prikaz::koronaglob),
        ctyrstavove(okenni(p, "koronpod", QStringLiteral("Pod kreslit koronu"), -1, Prikaz::koronapod), 2),
        okenni(p, "magnetpod", QStringLiteral("Podkreslit magnetosférou"), 36, Prikaz::MagnetoSfera1),
        okenni(p, "srovnan", QStringLiteral("Srovnávání"), 37, Prikaz::Srovnani),
        okenni(p, "SpeedButton6", QStringLiteral("2x"), -1, Prikaz::SpeedButton6, QStringLiteral("2x")),
        okenni(p, "vloztext", QStringLiteral("Před tiskem možno vložit text"), -1, Prikaz::vloztext,
               QStringLiteral("A")),
        zavrit(p, "SpeedButton10"),
    };
}

std::vector<Tlacitko> provysledky()
{
    const QString p = QStringLiteral("provysledky");
    const auto text = [&p](const char *nazev, Prikaz obsluha, const QString &popis) {
        return okenni(p, nazev, popis, -1, obsluha, popis);
    };
    const auto obrazek = [&p](const char *nazev, int i, Prikaz obsluha) {
        return okenni(p, nazev, {}, i, obsluha);
    };
    return {
        text("vlastniv", Prikaz::vlastni, QStringLiteral("Vla")),
        text("oficialv", Prikaz::oficialni, QStringLiteral("Ofi")),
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
        text("SpeedButton1", Prikaz::Bezaktivity, QStringLiteral("Bez")),
        vSkupine(text("asme", Prikaz::asme, QStringLiteral("M")), 1),
        vSkupine(text("asro", Prikaz::asro, QStringLiteral("R")), 1),
        vSkupine(text("polohy", Prikaz::polohy, QStringLiteral("P")), 2),
        vSkupine(text("polohym", Prikaz::polohym, QStringLiteral("RM")), 2),
        vSkupine(text("polohyr", Prikaz::polohyr, QStringLiteral("PR")), 2),
        skryte(text("AsinTXT", Prikaz::asimtxt, QStringLiteral("TXT"))),
        skryte(text("zapidosoudorutxt", Prikaz::polohytext, QStringLiteral("TXT"))),
        text("SpeedButton8", Prikaz::namdocsv, QStringLiteral("Do CSV souboru")),
        hlavni(p, "SpeedButton4", QStringLiteral("L B P"), -1, Prikaz::SpeedButton4, QStringLiteral("L B P")),
        // In the group of asme and asro: pressing it releases both.
        skryte(vSkupine(obrazek("vysasimet", 7, Prikaz::vysasimet), 1)),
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

PolozkaMenu polozka(const char *nazev, Prikaz prikaz, const QString &popis, const char *rodic,
                    DruhPolozky druh = DruhPolozky::Prikaz)
{
    return {QString::fromLatin1(nazev), prikaz, popis, QString::fromLatin1(rodic), druh, false};
}

PolozkaMenu podmenu(const char *nazev, const QString &popis, const char *rodic)
{
    return polozka(nazev, Prikaz::zadny, popis, rodic, DruhPolozky::Podmenu);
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
            podmenu("zadavani", QStringLiteral("&Zadávání"), ""),
            polozka("novy", Prikaz::novy, QStringLiteral("&Nový zákres"), "zadavani"),
            polozka("zvlastni", Prikaz::zvlastni, QStringLiteral("&Zvlášťní zákres"), "zadavani"),
            polozka("oprava", Prikaz::oprava, QStringLiteral("&Oprava  dat"), "zadavani"),
            polozka("importSrs", Prikaz::importSrs, QStringLiteral("Import NOAA SRS…"), "zadavani"),
            podmenu("ulozitdata", QStringLiteral("&Uložit data"), "zadavani"),
            polozka("ulozitdat", Prikaz::ulozitdat, QStringLiteral("Uložit data"), "ulozitdata"),
            polozka("ulozASCI", Prikaz::ulozASCI, QStringLiteral("Uložit jako ASCI"), "ulozitdata"),
            polozka("Polohyfakul1", Prikaz::Polohyfakul1, QStringLiteral("Polohy fakulí CSV"), "ulozitdata"),
            polozka("posledni1", Prikaz::posledni1, QStringLiteral("&Poslední zákres"), "zadavani"),
            polozka("tisk1", Prikaz::tisk1, QStringLiteral("Tisk zákresu"), "zadavani"),
            polozka("Ulozkresy", Prikaz::Ulozkresy, QStringLiteral("Ulož zákresy (bmp)"), "zadavani"),
            polozka("konec", Prikaz::konec, QStringLiteral("&Konec"), "zadavani"),
            podmenu("Grafy1", QStringLiteral("&Grafy"), ""),
            polozka("motylek1", Prikaz::motylek1, QStringLiteral("&Motýlek"), "Grafy1"),
            polozka("graf", Prikaz::graf, QStringLiteral("&Grafy"), "Grafy1"),
            polozka("vyhlazovaci", Prikaz::vyhlazovaci, QStringLiteral("&Vyhlazovací"), "Grafy1"),
            podmenu("asymetrie", QStringLiteral("&Asymetrie"), "Grafy1"),
            polozka("asyroz", Prikaz::asyroz, QStringLiteral("Asymetrie rozdílová"), "asymetrie", Volba),
            polozka("asypo", Prikaz::asypo, QStringLiteral("Asymetrie podílová"), "asymetrie", Volba),
            polozka("map", Prikaz::map, QStringLiteral("&Mapy"), "Grafy1"),
            polozka("vysledky1", Prikaz::vysledky1, QStringLiteral("&Výsledky"), ""),
            polozka("About1", Prikaz::About1, QStringLiteral("&About"), ""),
            polozka("napoveda", Prikaz::napoveda, QStringLiteral("Nápověda"), ""),
            polozka("souslunce", Prikaz::souslunce, QStringLiteral("Souřadnice slunce"), ""),
        };
        v.back().skryta = true;
        return v;
    }();
    return polozky;
}

} // namespace app
