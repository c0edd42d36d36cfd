#include "exporty.h"

#include <QCoreApplication>

#include "astro/prevody.h"
#include "data/atomicfile.h"
#include "data/textfile.h"

#include <QDir>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>

namespace app {

namespace {

const QString hlavickaAscii = QStringLiteral("   Datum    čas   č typ  l   b  ploch lv  bv plo.v");
const QString hlavickaPolohFakuli =
    QStringLiteral("   Datum    čas     l       b       l       b       l       b       l       b");

// Where a position has no heliographic value (beyond the limb).
const QString neniCislo = QStringLiteral("NAN");

// n digits at least, a minus before negative values: the masks "00", "000", "0000".
QString cislice(qint64 v, int n)
{
    const QString cisla = QString::number(v < 0 ? -v : v).rightJustified(n, u'0');
    return v < 0 ? u'-' + cisla : cisla;
}

// x rounded half away from zero, as the masks write fractions.
QString celeCislo(double x, int n)
{
    if (!(std::abs(x) < 1e9))
        return neniCislo;
    return cislice(qint64(std::round(x)), n);
}

// The mask " 00;-00": a space before positive values and zero, a minus before negative ones.
QString sZnamenkem(double x)
{
    if (!(std::abs(x) < 1e9))
        return neniCislo;
    return (x < 0 ? u'-' : u' ') + celeCislo(std::abs(x), 2);
}

// Position of an auxiliary spot or a facular vertex, packed as degrees × 128 + millimetres;
// the millimetres × 10 serve as the distance.
astro::Helio polohaZabaleneho(quint16 slovo, const astro::Efemeridy &e)
{
    const data::Vrchol v = data::dekodujVrchol(slovo);
    return astro::polarnahelio(v.mm * 10.0, v.stupne * 10.0, e);
}

bool maPomocnou(const data::TSkupina &s)
{
    return s.typ.length() > 0 && s.typ.znaky[0] == 'B' && s.pomocna1 != 0;
}

QString pomocnaSkvrna(const data::TSkupina &s, const astro::Efemeridy &e)
{
    if (!maPomocnou(s))
        return QString(13, u' ');
    const astro::Helio h = polohaZabaleneho(s.pomocna1, e);
    return celeCislo(h.Lhel, 3) + u' ' + sZnamenkem(h.bhel) + u' ' + cislice(s.plocha1, 4);
}

QString textTypu(const data::TSkupina &s)
{
    return s.typ.isEmpty() ? QStringLiteral("***") : s.typ.text();
}

QString zacatekRadku(const astro::DenZaznamu &den, quint16 cas, QChar oddelovac)
{
    return data::textData(den.datum) + oddelovac + textCasu(cas) + oddelovac;
}

// Header, then the lines of every record in store order. A record whose date cannot be read
// ends the export: its positions cannot be computed.
ObsahExportu sestav(const data::RecordStore &store, const QString &hlavicka,
                    const std::function<void(const data::TZaznam &, const astro::DenZaznamu &, QStringList &)> &radky)
{
    QStringList vystup {hlavicka};
    for (int k = 1; k <= store.pocetZaznamu(); ++k) {
        const data::TZaznam &z = store.zaznam(k);
        const auto den = astro::denZaznamu(z, store.datumZaznamu(k));
        if (!den)
            return {{}, data::Status::chyba(data::vJazyceZprav(QCoreApplication::translate("app::TForm1", "Záznam %1 má nečitelné datum „%2“, "
                                                                                             "soubor nebyl uložen."),
                                                               QStringLiteral("Record %1 has an unreadable date \"%2\", "
                                                                              "the file was not saved."))
                                                .arg(k)
                                                .arg(z.datum.text()))};
        radky(z, *den, vystup);
    }
    return {data::textfile::zakoduj(vystup), {}};
}

data::Status zapis(const QString &cesta, const ObsahExportu &o)
{
    if (!o.status)
        return o.status;
    return data::zapisAtomicky(cesta, o.obsah);
}

// L unwrapped against the record's l0, so that one field's vertices stay on one side of 0/360.
int odvinutaDelka(int L, int l0)
{
    if (l0 > 270 && L < 90)
        return L + 360;
    if (l0 < 90 && L > 270 && L <= 360)
        return L - 360;
    return L;
}

} // namespace

// Hours and minutes are written as stored, so a time the entry form let through unchecked
// (1260) is not silently changed.
QString textCasu(quint16 cas)
{
    return cislice(cas / 100, 2) + u' ' + cislice(cas % 100, 2);
}

QString cestaAscii(const QString &adresar)
{
    return adresar + QStringLiteral("/SoubASCI.dat");
}

QString zpravaAscii(const QString &adresar)
{
    return QCoreApplication::translate("app::TForm1", "Data skvrn budou uložena do souboru ") + QDir::toNativeSeparators(cestaAscii(adresar));
}

QString radekAscii(const data::TZaznam &z, int k, const astro::DenZaznamu &den)
{
    const data::TSkupina &s = z.skupiny(k);
    const astro::Helio h = astro::polarnahelio(s.vzd, s.uhel, den.e);
    const int plocha = data::zaokrouhli(s.plocha + s.malych * vahaMalychAscii);
    const QString radek = zacatekRadku(den, z.cas, u' ') + cislice(s.cislorot, 2) + u' ' + textTypu(s) + u' '
                          + celeCislo(h.Lhel, 3) + u' ' + sZnamenkem(h.bhel) + u' ' + cislice(plocha, 4) + u' '
                          + pomocnaSkvrna(s, den.e);
    return radek.left(delkaRadkuAscii);
}

ObsahExportu obsahAscii(const data::RecordStore &store)
{
    return sestav(store, hlavickaAscii, [](const data::TZaznam &z, const astro::DenZaznamu &den, QStringList &radky) {
        for (int k = 1; k <= z.pocskupin; ++k)
            radky << radekAscii(z, k, den);
    });
}

data::Status ulozAscii(const data::RecordStore &store)
{
    return zapis(cestaAscii(store.adresar()), obsahAscii(store));
}

PolohaFakule polohaFakule(const data::TZaznam &z, int j, const astro::Efemeridy &e)
{
    int sumaL = 0;
    float sumaB = 0;  // single precision, as the positions were always summed
    int n = 0;
    for (int i = 1; i <= 6; ++i) {
        const quint16 slovo = z.fakule(j).vrchol(i);
        if (slovo == 0)
            continue;
        const astro::Helio h = polohaZabaleneho(slovo, e);
        // A vertex beyond the limb has no heliographic position.
        if (!std::isfinite(h.Lhel) || !std::isfinite(h.bhel))
            continue;
        sumaL += odvinutaDelka(data::zaokrouhli(h.Lhel), z.l0);
        sumaB += float(h.bhel);
        ++n;
    }
    if (n == 0)
        return {j, delkaBezVrcholu, 0};
    return {j, int(double(sumaL) / n), int(double(sumaB) / n)};
}

std::vector<PolohaFakule> polohyFakuli(const data::TZaznam &z, const astro::Efemeridy &e)
{
    std::vector<PolohaFakule> polohy;
    for (int j = 1; j <= z.pocfakuli; ++j)
        polohy.push_back(polohaFakule(z, j, e));
    std::sort(polohy.begin(), polohy.end(), [](const PolohaFakule &a, const PolohaFakule &b) {
        return a.delka != b.delka ? a.delka > b.delka : a.cislo > b.cislo;
    });
    return polohy;
}

QString adresarPolohFakuli(const QString &adresar)
{
    return adresar + QStringLiteral("/CSVsoubory");
}

QString cestaPolohFakuli(const QString &adresar)
{
    return adresarPolohFakuli(adresar) + QStringLiteral("/Polohy fakuli.csv");
}

QString zpravaPolohyFakuli(const QString &adresar)
{
    return QCoreApplication::translate("app::TForm1", "Pozice fakulí budou uloženy do adresáře ")
           + QDir::toNativeSeparators(adresarPolohFakuli(adresar));
}

// The masks "000." and "00." format whole numbers here, so no decimal point is written.
QString radekPolohFakuli(const data::TZaznam &z, const astro::DenZaznamu &den)
{
    QString radek = zacatekRadku(den, z.cas, u';');
    for (const PolohaFakule &p : polohyFakuli(z, den.e))
        radek += cislice(p.delka, 3) + u';' + cislice(p.sirka, 2) + u';';
    return radek;
}

ObsahExportu obsahPolohFakuli(const data::RecordStore &store)
{
    return sestav(store, hlavickaPolohFakuli, [](const data::TZaznam &z, const astro::DenZaznamu &den, QStringList &radky) {
        radky << radekPolohFakuli(z, den);
    });
}

data::Status ulozPolohyFakuli(const data::RecordStore &store)
{
    if (const data::Status s = data::vytvorAdresar(adresarPolohFakuli(store.adresar())); !s)
        return s;
    return zapis(cestaPolohFakuli(store.adresar()), obsahPolohFakuli(store));
}

} // namespace app
