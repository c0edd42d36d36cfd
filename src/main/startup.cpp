/*
 * Runs the start and the close of the program over its files. spustit gathers settings, records
 * and reference series into one Start; a step that fails adds its message to zpravy and the next
 * step still runs. The records are loaded before the observer list, the first record year and the
 * coordinate method are taken from them. nastavMetodu puts a method into the store, both for the
 * value found at start and for a later choice by the user. zavrit asks about the backup, saves,
 * and returns its own list of problems.
 */
#include "startup.h"

#include "astro/obdobi.h"
#include "data/pozorovatele.h"

#include <QCoreApplication>

namespace app {

namespace {

void pridejChybu(QStringList &zpravy, const data::Status &s)
{
    if (!s)
        zpravy << s.zprava;
}

void zpravyNacteni(const data::RecordStore &store, const data::ZpravaNacteni &n, QStringList &zpravy)
{
    pridejChybu(zpravy, n.status);
    // Stays empty when no side copy is named, so the last marker of the two messages that use it
    // simply disappears.
    const QString kopie = n.bocniKopie.isEmpty()
                              ? QString()
                              : QCoreApplication::translate("app::TForm1", " Před prvním uložením dat se celý soubor zkopíruje do %1.").arg(n.bocniKopie);
    // The single arg calls fill %1 to %3. The last call fills %4 and %5 in one pass, so a percent
    // sign inside the first text is not taken for a marker.
    if (n.datovanychZaPrazdnym > 0)
        zpravy << QCoreApplication::translate("app::TForm1", "Záznam %1 souboru %2 nemá datum, data jím končí. Záznamů s datem za ním: %3 "
                                 "(první z %4); program je nepoužije.%5")
                      .arg(n.prvniPrazdne)
                      .arg(data::RecordStore::nazevSouboru())
                      .arg(n.datovanychZaPrazdnym)
                      .arg(n.prvniDatumZaPrazdnym, kopie);
    if (n.prebytecneBajty > 0)
        zpravy << QCoreApplication::translate("app::TForm1", "Soubor %1 končí neúplným záznamem: posledních %2 bajtů se nepoužije.%3")
                      .arg(data::RecordStore::nazevSouboru())
                      .arg(n.prebytecneBajty)
                      .arg(kopie);
    for (const int k : n.nadLimit)
        zpravy << QCoreApplication::translate("app::TForm1", "Záznam %1 (%2) uvádí více než 40 skupin nebo fakulí, použije se jich 40.")
                      .arg(k)
                      .arg(store.zaznam(k).datum.text());
    if (const int mimo = astro::mimoPoradi(astro::zaznamyStore(store)); mimo > 0)
        zpravy << QCoreApplication::translate("app::TForm1", "Záznamy souboru %1 nejsou seřazené podle data: záznamů s dřívějším datem, než má "
                                 "záznam před nimi, je %2. Výsledky a grafy je berou podle data.")
                      .arg(data::RecordStore::nazevSouboru())
                      .arg(mimo);
}

} // namespace

Start spustit(data::RecordStore &store, const QString &adresar, QDate dnes)
{
    Start s;
    const Zvetseni z = nactiZvetseni(adresar);
    s.faktorZvetseni = z.faktorZvetseni;
    pridejChybu(s.zpravy, z.status);

    DoplnkovaData dopl = nactiDoplnkovaData(adresar);
    s.doplnkovaData = std::move(dopl.doplnkovaData);
    pridejChybu(s.zpravy, dopl.status);
    const NactenyPristroj p = nactiPristroj(adresar);
    s.pristroj = p.pristroj;
    pridejChybu(s.zpravy, p.status);

    s.nacteni = store.nacti(adresar, dnes);
    zpravyNacteni(store, s.nacteni, s.zpravy);
    if (const QStringList zbytky = store.odstranZbytkyUkladani(); !zbytky.isEmpty())
        s.zpravy << QCoreApplication::translate("app::TForm1", "Odstraněny dočasné soubory přerušeného ukládání dat: %1.")
                        .arg(zbytky.join(QStringLiteral(", ")));
    s.pozorovatele = data::seznamPozorovatelu(store);

    s.korona = data::nactiKoronu(adresar);
    s.zpravy << s.korona.zpravy;

    // The first record year comes from the store, so this has to follow store.nacti.
    s.sidc = nactiSidc(adresar, dnes.year(), prvniRokZaznamu(store));
    s.zpravy << s.sidc.zpravy;

    // The method is read from the radius field of record 1. When it names none, the store's method
    // is left alone here and volbaMetody tells the main window to ask the user.
    const data::Metoda m = data::metodaZPolomeru(store.zaznam(1).polomer);
    s.volbaMetody = !m.zvolena;
    if (m.zvolena)
        nastavMetodu(store, m.heliograficke, m.R, false);
    return s;
}

void nastavMetodu(data::RecordStore &store, bool heliograficke, double R, bool zDialogu)
{
    store.heliograficke = heliograficke;
    store.polomerR = R;
    // The working record gets the heliographic form of the radius only when the user has just
    // chosen that method; with the method found at start it gets the other form. Record 1 is
    // rewritten for the heliographic method alone, so a polar choice leaves it as it was.
    store.pracovni.polomer = data::polomerZMetody(heliograficke && zDialogu, R);
    if (heliograficke)
        store.zaznam(1).polomer = data::polomerZMetody(true, R);
}

QString titulekOkna(bool heliograficke, double R)
{
    if (heliograficke)
        return QCoreApplication::translate("app::TForm1", "Zákresy Sluneční fotosféry   Vizuálně   (Heliografické souřadnice)");
    // The caption shows the diameter, while R is the radius: R = 62.5 gives 125 mm.
    return QCoreApplication::translate("app::TForm1", "Zákresy Sluneční fotosféry  (Polární souřadnice)  (průměr zákresu  %1 mm)")
        .arg(data::zaokrouhli(2 * R));
}

QStringList zavrit(data::RecordStore &store, const std::function<bool(const QString &)> &dotaz)
{
    QStringList zpravy;
    // Without changed records nothing is asked or written, and the empty list means no problem.
    if (!store.zmenaDat())
        return zpravy;
    // A failed backup does not stop the save: the new records matter more than the copy.
    if (dotaz(QCoreApplication::translate("app::TForm1", otazkaZalohy.toUtf8().constData())))
        pridejChybu(zpravy, store.ulozZalohu());
    pridejChybu(zpravy, store.uloz());
    return zpravy;
}

} // namespace app
