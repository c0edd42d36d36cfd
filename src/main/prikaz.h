#pragma once

// Every command a menu item or a tool-panel button gives: the main window's own, the ones
// that open an analysis window, and the handlers of the analysis windows. A button of a
// window's panel is known by its command (one button per command in a panel), so a window
// reaches the buttons it shows, hides or presses by the same names. The names follow the
// items and handlers of the original forms, so that grep finds button, item and handler.
namespace app {

enum class Prikaz {
    // The main window (menu items and the basic panel).
    novy, zvlastni, oprava, smazat, zpet, zfota, importSrs, importSilso, ulozitdat, ulozASCI, Polohyfakul1, posledni1, tisk1,
    Ulozkresy, konec, About1, napoveda, menvet, pomocnaskvrna, SpeedButton2, SpeedButton14,
    // Opening an analysis window (sent on to it when it is open already).
    motylek1, graf, vyhlazovaci, asyroz, asypo, map, vysledky1, souslunce, SpeedButton4,

    // The butterfly diagram (panel promotylek and the window's menu).
    vlevo, vpravo, vetsi, mensi, skvrnymot, fakulemot, celek1, sirfakule, vyskaskvrn, vyskahlazena,
    hranice, vse, Podkreslit1, koronapod, konecmot, tiskmot, vypnout, Stupnice1,

    // The daily graphs (panel prografy).
    ggraf, fgraf, rrelativni, cvgraf, sngraf, rbgraf, plochagraf, polokoulegraf, Plochafakul, gsvzg,
    vsechny, celkovy, severg, jihg, stupnice,

    // The smoothed and asymmetry graphs (panel provyhlazovaci).
    gvyhl, fvyhl, rvyhl, cvvyhl, snvyhl, rbvyhl, plochavyhl, polokvyhl, stupnic, zaznamova, mesicni,
    rocni, CElek, severni, jizniv, sev_jih, zmensit, rozsirit,

    // The synoptic maps (panel promapu, koronapod above, and the window's menu and tool bar).
    vyberm, mapky, dlouhamap, vysokamap, dvenadsebou, KoronaGraf, koronamotyl, koronaglob,
    MagnetoSfera1, Srovnani, SpeedButton6, vloztext, porovnani, tisk, zavrit,

    // The results (panel provysledky and the window's menu). The radio buttons asme, asro and
    // polohy, polohym, polohyr give the commands of the menu items dataasim and polohy1.
    vlastni, oficialni, CVvysledek, celkovynam, severnam, jihnam, celkovyvyr, severvyr, jihvyr,
    pozorovatele, vyskit, Vvojskupin1, udajmapa, veliky, Bezaktivity, dataasim, asme, asro, vysasimet,
    polohy1, polohyMesicni, polohyRocni, polohy, polohym, polohyr, asimtxt, polohytext, namdocsv,
    koeficientk, zavritvys, tiskvysl, pristroj, dosouboru, doCSV, oficCSV,

    // The language of the next start (the main window's menu).
    jazykCs, jazykEn,

    // A button that gives none (the panels' close buttons).
    zadny,
};

} // namespace app
