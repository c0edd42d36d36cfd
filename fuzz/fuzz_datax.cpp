// datax.dat: load with its normalisation, save, load the saved file again and save it again.
// The second save must give exactly the bytes of the first, the backup the loaded whole
// records as they were, and no record may be read outside the file. A load that maps the file
// (the companion's) saves exactly the bytes of one that reads it.
#include "fuzz.h"

#include "data/pozorovatele.h"
#include "data/recordstore.h"

namespace {

QByteArray nactiAUloz(data::RecordStore &s, bool &ulozeno, data::VolbyNacteni volby = {})
{
    s.nacti(fuzz::slozka(), QDate(2026, 12, 31), volby);
    // As the program starts: the method and radius come from record 1.
    const data::Metoda m = data::metodaZPolomeru(s.zaznam(1).polomer);
    if (m.zvolena) {
        s.heliograficke = m.heliograficke;
        s.polomerR = m.R;
    }
    data::seznamPozorovatelu(s);
    ulozeno = !s.jenZastupny();
    fuzz::over(bool(s.uloz()), "save of a loaded file fails");
    return fuzz::obsah(QStringLiteral("datax.dat"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView vstup = fuzz::bajty(data, size);
    // Side copies of earlier runs would pile up (each run takes the first free name).
    const QDir slozka(fuzz::slozka());
    for (const QString &n : slozka.entryList({QStringLiteral("datax-*.dat")}, QDir::Files))
        QFile::remove(slozka.filePath(n));
    fuzz::zapis(QStringLiteral("datax.dat"), vstup);
    bool ulozenoMapovane = false;
    QByteArray poMapovanem;
    {
        // Let go before the file is written again in place: the mapping must not see that.
        data::RecordStore mapovany;
        poMapovanem = nactiAUloz(mapovany, ulozenoMapovane, {.zaloha = false, .mapovat = true});
    }
    for (const QString &n : slozka.entryList({QStringLiteral("datax-*.dat")}, QDir::Files))
        QFile::remove(slozka.filePath(n));
    fuzz::zapis(QStringLiteral("datax.dat"), vstup);

    data::RecordStore prvni;
    bool ulozeno = false;
    const QByteArray poPrvnim = nactiAUloz(prvni, ulozeno);
    fuzz::over(bool(prvni.ulozZalohu()), "backup fails");
    const QByteArray zaloha = fuzz::obsah(QStringLiteral("datax-zaloha.dat"));
    fuzz::over(vstup.startsWith(zaloha) && zaloha.size() % data::velikostZaznamu == 0,
               "backup is not the loaded whole records");
    fuzz::over(ulozenoMapovane == ulozeno && (!ulozeno || poMapovanem == poPrvnim), "a mapped load saves other bytes");
    if (!ulozeno)
        return 0;
    fuzz::over(poPrvnim.size() == qsizetype(prvni.pocetZaznamu()) * data::velikostZaznamu, "saved size");

    data::RecordStore druhy;
    const QByteArray poDruhem = nactiAUloz(druhy, ulozeno);
    fuzz::over(poDruhem == poPrvnim, "reloading the saved file and saving it changes bytes");
    return 0;
}
