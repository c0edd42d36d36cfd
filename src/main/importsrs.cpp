#include "importsrs.h"

#include <QCoreApplication>

#include "astro/indexy.h"
#include "astro/prevody.h"
#include "astro/pruchod.h"
#include "astro/vypocty.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace app {

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double naRadiany = pi / 180;

// The day NOAA region 10000 was numbered, written as 0000.
const QDate prvniPetimistne(2002, 6, 14);
constexpr int nejvyssiCisloVOtocce = 70;
// Skipped days named one by one in the message; the rest are counted.
constexpr int nejviceVypsanych = 20;

quint16 desetinyStupne(double stupne)
{
    const int u = data::zaokrouhli(stupne * 10) % 3600;
    return quint16(u < 0 ? u + 3600 : u);
}

// The McIntosh class in the program's spelling ("DSI" is "Dsi").
QByteArray typSkupiny(const QByteArray &typ)
{
    if (const int i = data::poradiTypu(typ, Qt::CaseInsensitive))
        return data::typyMcIntosh[size_t(i - 1)];
    return typ.left(1).toUpper() + typ.mid(1).toLower();
}

// The record and what the listing says of it.
struct Kandidat {
    data::TZaznam zaznam;
    DenImportu den;
    int nahradit = 0;  // the store record it replaces, 0 when appended
};

// Which store record holds each day, for days with a readable date.
QHash<qint64, int> dnyStore(const data::RecordStore &store, int vynechat)
{
    QHash<qint64, int> dny;
    for (int k = 1; k <= store.pocetZaznamu(); ++k)
        if (const auto d = store.datumZaznamu(k); d && k != vynechat && !dny.contains(d->toJulianDay()))
            dny.insert(d->toJulianDay(), k);
    return dny;
}

// For each group of record z, the rotation whose synoptic map shows it: that of the group's
// central-meridian passage, which for a region seen before its passage is not the record's own.
std::vector<int> rotaceSkupin(const data::TZaznam &z)
{
    std::vector<int> r(size_t(z.pocskupin), z.rotace);
    const auto den = astro::denZaznamu(z);
    if (!den)
        return r;
    const astro::Orientace o(den->e);
    for (int s = 1; s <= z.pocskupin; ++s) {
        const astro::Helio h = astro::polarnahelio(z.skupiny(s).vzd, z.skupiny(s).uhel, o);
        if (std::isfinite(h.Lhel) && std::isfinite(h.bhel))
            r[size_t(s - 1)] = astro::rotacePruchodu(den->e, h);
    }
    return r;
}

using CislaOblasti = QHash<int, QHash<int, int>>;  // rotation -> region -> cislorot

// The numbers the SRS records k with vzit(k) give their regions, per passage rotation.
CislaOblasti cislaOblasti(const data::RecordStore &store, const std::function<bool(int)> &vzit)
{
    CislaOblasti c;
    for (int k = 1; k <= store.pocetZaznamu(); ++k) {
        const data::TZaznam &z = store.zaznam(k);
        if (!jeZeSrs(z) || !vzit(k))
            continue;
        const std::vector<int> rotace = rotaceSkupin(z);
        for (int s = 1; s <= z.pocskupin; ++s)
            c[rotace[size_t(s - 1)]].insert(z.skupiny(s).cislo, z.skupiny(s).cislorot);
    }
    return c;
}

// cislorot of the new records, per rotation of the regions' central-meridian passage (the
// map a region is drawn on): the numbers the store's other SRS records give their regions,
// and for a region new there the next number in date order of first appearance. So a
// region has one number on every day of its passage rotation and two regions of one map
// never share one. A replaced day's region keeps its number while that is free, so that
// replacing days already imported changes nothing.
void ocisluj(std::vector<Kandidat *> &nove, const data::RecordStore &store, const QSet<int> &nahrazene)
{
    CislaOblasti cisla = cislaOblasti(store, [&](int k) { return !nahrazene.contains(k); });
    const CislaOblasti drivejsi = cislaOblasti(store, [&](int k) { return nahrazene.contains(k); });
    QHash<int, QSet<int>> pouzita;  // rotation -> numbers given
    QHash<int, int> posledni;       // rotation -> highest number given
    for (auto r = cisla.cbegin(); r != cisla.cend(); ++r)
        for (const int c : r.value()) {
            pouzita[r.key()].insert(c);
            posledni[r.key()] = std::max(posledni.value(r.key()), c);
        }
    std::stable_sort(nove.begin(), nove.end(), [](const Kandidat *a, const Kandidat *b) { return a->den.den < b->den.den; });
    for (Kandidat *n : nove) {
        data::TZaznam &z = n->zaznam;
        const std::vector<int> rotace = rotaceSkupin(z);
        for (int s = 1; s <= z.pocskupin; ++s) {
            data::TSkupina &g = z.skupiny(s);
            const int R = rotace[size_t(s - 1)];
            auto it = cisla[R].find(g.cislo);
            if (it == cisla[R].end()) {
                int c = drivejsi.value(R).value(g.cislo);
                if (c == 0 || pouzita[R].contains(c)) {
                    // Beyond the program's 70 a region goes unnumbered.
                    const int p = posledni.value(R);
                    c = p < nejvyssiCisloVOtocce ? p + 1 : 0;
                }
                pouzita[R].insert(c);
                posledni[R] = std::max(posledni.value(R), c);
                it = cisla[R].insert(g.cislo, c);
            }
            g.cislorot = quint16(it.value());
        }
    }
}

// A region beyond the limb at latitude b, on the limb of its side (strana +1 east, −1 west):
// the outermost distance at which polarnahelio reads it back at latitude b on that side. Its
// plain arctangent puts a point right on the limb on the far side when the limb there is
// tilted away by B0, so the point may come up to 1/25 of the radius inside.
PolohaSkupiny naOkraji(double b, int strana, const astro::Efemeridy &e)
{
    const astro::Orientace o(e);
    std::optional<PolohaSkupiny> prvni;
    for (int vzd = 1250; vzd >= 1200; --vzd) {
        const double r = vzd * 0.1;
        const double z = std::sqrt(15625 - r * r);
        // polarnahelio's latitude is asin((sin B0 · z + cos B0 · cos θ · r) / 125).
        const double c = std::clamp((125 * std::sin(b * naRadiany) - o.sinB0 * z) / (o.cosB0 * r), -1.0, 1.0);
        const PolohaSkupiny p {desetinyStupne(std::acos(c) / naRadiany * strana + e.P), quint16(vzd)};
        if (astro::polarnahelio(p.vzd, p.uhel, o).lhel * strana > 0)
            return p;
        if (!prvni)
            prvni = p;
    }
    return *prvni;
}

} // namespace

bool jeZeSrs(const data::TZaznam &z)
{
    return z.pozorovatel.bytes() == QByteArrayView("NOAA") && z.stanice.bytes() == QByteArrayView("SWPC");
}

int Import::pocet(StavDne stav) const
{
    return int(std::count_if(dny.begin(), dny.end(), [stav](const DenImportu &d) { return d.stav == stav; }));
}

DenSrs denSrs(const data::Srs &srs)
{
    if (srs.platnyCas == 0)
        return {srs.platnyDen.addDays(-1), 2400};
    return {srs.platnyDen, quint16(srs.platnyCas)};
}

int plneCisloOblasti(int cislo, QDate den)
{
    if (den < prvniPetimistne)
        return cislo;
    if (cislo >= 9000 && den < prvniPetimistne.addYears(1))
        return cislo;
    return cislo + 10000;
}

PolohaSkupiny polohaOblasti(double b, double cmd, const astro::Efemeridy &e, double R)
{
    const double beta = b * naRadiany;
    const double beta0 = e.B0 * naRadiany;
    // Towards the observer: the region is on the visible side when positive.
    const double z = std::sin(beta) * std::sin(beta0) + std::cos(beta) * std::cos(cmd * naRadiany) * std::cos(beta0);
    if (std::abs(cmd) > 90 || z <= 0)
        return naOkraji(b, cmd >= 0 ? 1 : -1, e);
    const astro::Polarni p = astro::heliopolarni(float(b), float(e.L0 - cmd), R, e);
    return {desetinyStupne(p.uhelPol), std::min<quint16>(data::mmNaVzd(p.vzdPol, R), 1250)};
}

quint16 plochaOblasti(int plochaSrs, int vzd)
{
    const double x = vzd / 1250.0 - 0.0001;
    const int odhad = data::zaokrouhli(plochaSrs * 2 * std::sqrt(1 - x * x));
    int nejlepsi = 0;
    int odchylka = plochaSrs;
    for (int A = std::max(0, odhad - 2); A <= std::min(65535, odhad + 2); ++A) {
        const int o = std::abs(astro::korekcePlochy(A, vzd) - plochaSrs);
        if (o < odchylka) {
            nejlepsi = A;
            odchylka = o;
        }
    }
    return quint16(nejlepsi);
}

data::TZaznam zaznamSrs(const data::Srs &srs, bool heliograficke, double R)
{
    const DenSrs d = denSrs(srs);
    data::TZaznam z {};
    data::vycistiProNovy(z);
    z.datum.setText(data::textData(d.den));
    z.cas = d.cas;
    z.pozorovatel.setText(pozorovatelSrs);
    z.stanice.setText(staniceSrs);
    z.polomer = data::polomerZMetody(heliograficke, R);
    z.pocskupin = int(srs.oblasti.size());
    const astro::Efemeridy e = astro::efemeridy(d.den, d.cas);
    for (int k = 1; k <= z.pocskupin; ++k) {
        const data::OblastSrs &o = srs.oblasti[size_t(k - 1)];
        data::TSkupina &s = z.skupiny(k);
        s.typ.setBytes(typSkupiny(o.typ));
        s.pocet = quint8(o.pocet);
        const PolohaSkupiny p = polohaOblasti(o.sirka, o.odMeridianu, e, R);
        s.uhel = p.uhel;
        s.vzd = p.vzd;
        s.plocha = plochaOblasti(o.plocha, p.vzd);
        s.cislo = quint16(plneCisloOblasti(o.cislo, d.den));
    }
    data::normalizuj(z);
    return z;
}

Import importujSrs(data::RecordStore &store, const QStringList &soubory, VolbyImportu volby)
{
    Import vysledek;
    std::vector<data::Srs> srs;
    for (const QString &s : soubory) {
        data::CteniSrs c = data::nactiSrs(s, volby.jazyk);
        if (c.srs)
            srs.push_back(std::move(*c.srs));
        else
            vysledek.chyby << c.chyba;
    }
    for (int k = 1; k <= store.pocetZaznamu(); ++k)
        if (!store.datumZaznamu(k))
            vysledek.chyby << (volby.jazyk == data::Jazyk::Cesky
                                   ? QStringLiteral("Záznam %1 má neplatné datum \"%2\"; oprav ho, než přidáš dny z SRS.")
                                   : QStringLiteral("Record %1 has an invalid date \"%2\"; repair it before adding SRS days."))
                                  .arg(k)
                                  .arg(store.zaznam(k).datum.text());
    if (!vysledek.chyby.isEmpty())
        return vysledek;
    vysledek.provedeno = true;

    const QHash<qint64, int> veStore = dnyStore(store, store.jenZastupny() ? 1 : 0);
    const data::Vypocty vypocty = astro::vypoctyZaznamu();
    const double R = store.polomerR > 0 ? store.polomerR : 125;
    std::vector<Kandidat> kandidati;
    kandidati.reserve(srs.size());
    QSet<qint64> videne;
    QSet<int> nahrazene;
    for (size_t i = 0; i < srs.size(); ++i) {
        Kandidat n {zaznamSrs(srs[i], store.heliograficke, R), {soubory[qsizetype(i)], denSrs(srs[i]).den}, 0};
        n.den.skupin = n.zaznam.pocskupin;
        for (int s = 1; s <= n.zaznam.pocskupin; ++s)
            n.den.skvrn += n.zaznam.skupiny(s).pocet;
        const qint64 den = n.den.den.toJulianDay();
        const int k = veStore.value(den);
        if (videne.contains(den))
            n.den.stav = StavDne::Zdvojen;
        else if (k > 0 && !jeZeSrs(store.zaznam(k)))
            n.den.stav = StavDne::Vlastni;
        else if (k > 0 && !volby.nahradit)
            n.den.stav = StavDne::VeStore;
        else if (k > 0) {
            n.den.stav = StavDne::Nahrazen;
            n.nahradit = k;
            nahrazene.insert(k);
        }
        videne.insert(den);
        vypocty.efemeridy(n.zaznam);
        kandidati.push_back(std::move(n));
    }

    std::vector<Kandidat *> nove;
    for (Kandidat &n : kandidati)
        if (n.den.stav == StavDne::Ulozen || n.den.stav == StavDne::Nahrazen)
            nove.push_back(&n);
    for (Kandidat &n : kandidati)
        vysledek.dny.push_back(n.den);
    if (volby.zkouska || nove.empty())
        return vysledek;

    ocisluj(nove, store, nahrazene);
    store.zvetsiKapacitu(store.pocetZaznamu() + int(nove.size()));
    data::Davka davka;
    for (Kandidat *n : nove) {
        n->zaznam.souhrn = data::souhrnSHlavickou(vypocty.indexy(n->zaznam), n->zaznam);
        // A new day takes the place of the start placeholder, as the store's insertion does.
        if (n->nahradit > 0)
            davka.nahradit.emplace_back(n->nahradit, n->zaznam);
        else
            davka.pridat.push_back(n->zaznam);
    }
    // The latest day imported becomes the current record.
    davka.vybrat = nove.back()->zaznam;
    vysledek.chyby << store.sluc(davka, data::Ukladani::Hned).zpravy;
    return vysledek;
}

QString zpravaImportu(const Import &i)
{
    if (!i.provedeno)
        return QCoreApplication::translate("app::TForm1", "Z SRS nebylo uloženo nic:\n") + i.chyby.join(u'\n');
    QString t = QCoreApplication::translate("app::TForm1", "Z NOAA SRS uloženo dnů: %1").arg(i.pocet(StavDne::Ulozen) + i.pocet(StavDne::Nahrazen));
    const int preskoceno = int(i.dny.size()) - i.pocet(StavDne::Ulozen) - i.pocet(StavDne::Nahrazen);
    if (preskoceno > 0)
        t += QCoreApplication::translate("app::TForm1", ", přeskočeno: %1").arg(preskoceno);
    t += u'.';
    int vypsano = 0;
    for (const DenImportu &d : i.dny) {
        if (d.stav == StavDne::Ulozen || d.stav == StavDne::Nahrazen)
            continue;
        if (++vypsano > nejviceVypsanych) {
            t += QCoreApplication::translate("app::TForm1", "\n… a dalších %1 dnů").arg(preskoceno - nejviceVypsanych);
            break;
        }
        QString proc;
        switch (d.stav) {
        case StavDne::Ulozen:
        case StavDne::Nahrazen:
            continue;
        case StavDne::VeStore:
            proc = QCoreApplication::translate("app::TForm1", "den z SRS už v datech je");
            break;
        case StavDne::Vlastni:
            proc = QCoreApplication::translate("app::TForm1", "den má vlastní zákres, ten zůstává");
            break;
        case StavDne::Zdvojen:
            proc = QCoreApplication::translate("app::TForm1", "týž den přináší už jiný soubor");
            break;
        }
        t += QStringLiteral("\n%1 (%2): %3").arg(data::textData(d.den), d.soubor.section(u'/', -1), proc);
    }
    for (const QString &c : i.chyby)
        t += u'\n' + c;
    return t;
}

} // namespace app
