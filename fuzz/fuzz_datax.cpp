// datax.dat: load with its normalisation, save, load the saved file again and save it again.
// The second save must give exactly the bytes of the first, the backup the loaded whole
// records as they were, and no record may be read outside the file.
#include "fuzz.h"

#include "data/pozorovatele.h"
#include "data/recordstore.h"

namespace {

QByteArray nactiAUloz(data::RecordStore &s, bool &ulozeno)
{
    s.nacti(fuzz::slozka(), QDate(2026, 12, 31));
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

    data::RecordStore prvni;
    bool ulozeno = false;
    const QByteArray poPrvnim = nactiAUloz(prvni, ulozeno);
    fuzz::over(bool(prvni.ulozZalohu()), "backup fails");
    const QByteArray zaloha = fuzz::obsah(QStringLiteral("datax-zaloha.dat"));
    fuzz::over(vstup.startsWith(zaloha) && zaloha.size() % data::velikostZaznamu == 0,
               "backup is not the loaded whole records");
    if (!ulozeno)
        return 0;
    fuzz::over(poPrvnim.size() == qsizetype(prvni.pocetZaznamu()) * data::velikostZaznamu, "saved size");

    data::RecordStore druhy;
    const QByteArray poDruhem = nactiAUloz(druhy, ulozeno);
    fuzz::over(poDruhem == poPrvnim, "reloading the saved file and saving it changes bytes");
    return 0;
}
