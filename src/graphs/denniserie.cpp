/*
 * Prepares the daily graphs: which records are drawn, where they stand on the time axis and how
 * high their values reach in pixels. casovaOsa comes first, because spoctiDenni walks the order it
 * stored and fills arrays parallel to it. The same records must therefore be passed to both. What
 * is special to a series, such as its grid step and titles, is looked up by its enum value in one
 * constant table. Texts are returned as Czech sources, and translating them is left to the
 * painting code.
 */
#include "denniserie.h"

#include "astro/obdobi.h"
#include "data/recordstore.h"

#include <QCoreApplication>

#include <array>

namespace graphs {

namespace {

// The rows must stay in the order of RadaDenni, because popisDenni indexes them by the enum value
// less one. A new series needs its row here and a higher pocetRadDenni.
const std::array<PopisDenni, pocetRadDenni> popisy {{
    {QStringLiteral("ggraf"), QT_TRANSLATE_NOOP("graphs::TForm6", " Počet skupin"), 3, QStringLiteral("Graf_g_"), QStringLiteral("g")},
    {QStringLiteral("fgraf"), QT_TRANSLATE_NOOP("graphs::TForm6", " Počet skvrn"), 50, QStringLiteral("Graf_f_"), QStringLiteral("f")},
    {QStringLiteral("rrelativni"), QT_TRANSLATE_NOOP("graphs::TForm6", " Relativní číslo"), 50, QStringLiteral("Graf_r_"), QStringLiteral("r")},
    {QStringLiteral("cvgraf"), QT_TRANSLATE_NOOP("graphs::TForm6", " CV  (McIntoshovo číslo)"), 50, QStringLiteral("Graf_CV_"), QStringLiteral("cv")},
    {QStringLiteral("sngraf"), QT_TRANSLATE_NOOP("graphs::TForm6", " SN  (Pettisovo číslo)"), 100, QStringLiteral("Graf_SN_"), QStringLiteral("sn")},
    {QStringLiteral("rbgraf"), QT_TRANSLATE_NOOP("graphs::TForm6", " RB  (Beckovo číslo)"), 1000, QStringLiteral("Graf_RB_"), QStringLiteral("rb")},
    {QStringLiteral("plochagraf"), QT_TRANSLATE_NOOP("graphs::TForm6", " Plocha skvrn disk"), 1000, QStringLiteral("Graf_Plo_"), QStringLiteral("area")},
    {QStringLiteral("polokoulegraf"), QT_TRANSLATE_NOOP("graphs::TForm6", " Plocha skvrn polokoule"), 800, QStringLiteral("Graf_Polo_"), QStringLiteral("corrected")},
    {QStringLiteral("Plochafakul"), QT_TRANSLATE_NOOP("graphs::TForm6", " Plocha Fakulí"), 10000, QString(), QStringLiteral("faculae")},
    {QStringLiteral("gsvzg"), QT_TRANSLATE_NOOP("graphs::TForm6", " Počet skupin "), 2, QString(), QStringLiteral("ecw")},
}};

// Facular area and the east–centre–west counts have no word here and would give 0; spoctiDenni
// handles both before it gets this far.
quint16 slovo(const data::TPolokoule &p, RadaDenni r)
{
    switch (r) {
    case RadaDenni::g: return p.g;
    case RadaDenni::f: return p.f;
    case RadaDenni::r: return p.r;
    case RadaDenni::cv: return p.cv;
    case RadaDenni::sn: return p.sn;
    case RadaDenni::rb: return p.rb;
    case RadaDenni::plocha: return p.plocha;
    case RadaDenni::plochak: return p.plochak;
    default: return 0;
    }
}

// Multiplying first loses less to truncation: v = 7, U = 17 and a step of 3 give 119 / 3 = 39
// pixels, while dividing first would give 34.
int naPixely(qint64 v, int U, int krok) { return int(v * U / krok); }

} // namespace

const PopisDenni &popisDenni(RadaDenni r) { return popisy[size_t(int(r) - 1)]; }

std::optional<RadaDenni> radaPodleExportu(const QString &kind)
{
    for (int i = 1; i <= pocetRadDenni; ++i)
        if (popisDenni(RadaDenni(i)).export_ == kind)
            return RadaDenni(i);
    return std::nullopt;
}

QString textZobrazeni(TypZobrazeni t)
{
    switch (t) {
    case TypZobrazeni::Celkovy: return QT_TRANSLATE_NOOP("graphs::TForm6", "Celkový   -");
    case TypZobrazeni::Sever: return QT_TRANSLATE_NOOP("graphs::TForm6", "Sever   -");
    case TypZobrazeni::Jih: return QT_TRANSLATE_NOOP("graphs::TForm6", "Jih   -");
    default: return QT_TRANSLATE_NOOP("graphs::TForm6", "Celkový   Sever   Jih  -");
    }
}

CasovaOsa casovaOsa(Zaznamy zaznamy, int D)
{
    CasovaOsa osa;
    // D is at least 1, so different days never share a position.
    osa.D = std::max(1, D);
    const std::vector<int> poradi = astro::poradiPodleData(zaznamy);
    // Without a dated record the axis stays empty with Y0 = 0, so users must test poloha before
    // relying on the year.
    if (poradi.empty())
        return osa;
    osa.Y0 = zaznamy.datum(size_t(poradi.front()))->year();
    osa.denNula = QDate(osa.Y0, 1, 1).toJulianDay();
    osa.zaznam = poradi;
    osa.poloha.reserve(poradi.size());
    // Entry i of poloha belongs to entry i of zaznam. At D = 2 a record of 3 January in the first
    // year stands at 2 × 2 = 4 pixels.
    for (const int i : poradi)
        osa.poloha.push_back((zaznamy.den(size_t(i)) - osa.denNula) * osa.D);
    return osa;
}

std::optional<qint64> plochaFakuliZaznamu(const data::TZaznam &z)
{
    const QByteArray t = z.plochaFakuli.bytes().toByteArray().trimmed();
    if (t.isEmpty())
        return 0;
    // Text such as "12.5" fails the conversion and gives nothing, which callers can tell apart
    // from the 0 of a blank field.
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

PolohaVSZ polohaVSZ(const astro::SkupinyZaznamu &skupiny)
{
    PolohaVSZ p;
    for (const astro::Helio h : skupiny) {
        switch (pasmoVSZ(h.lhel)) {
        case PasmoVSZ::Vychod: ++p.vychod; break;
        case PasmoVSZ::Stred: ++p.stred; break;
        case PasmoVSZ::Zapad: ++p.zapad; break;
        case PasmoVSZ::Zadne: break;
        }
    }
    return p;
}

PasmoVSZ pasmoVSZ(double l)
{
    // Zero has to be caught before the centre band, which would otherwise include it. Exactly −30
    // or 30 passes every strict comparison below and ends as Zadne.
    if (l == 0)
        return PasmoVSZ::Zadne;
    if (l > -30 && l < 30)
        return PasmoVSZ::Stred;
    if (l < -30)
        return PasmoVSZ::Zapad;
    return l > 30 ? PasmoVSZ::Vychod : PasmoVSZ::Zadne;
}

HodnotyDenni spoctiDenni(Zaznamy zaznamy, const astro::PolohyVsech &polohy, const CasovaOsa &osa, RadaDenni rada, int U)
{
    HodnotyDenni h;
    const size_t n = osa.zaznam.size();
    // The resized arrays start at zero, so the facular series, which fills only horni, still gives
    // the right sum where the total panel adds horni and dolni.
    h.horni.resize(n);
    h.dolni.resize(n);
    if (rada == RadaDenni::svz)
        h.treti.resize(n);
    const int krok = popisDenni(rada).krok;
    for (size_t i = 0; i < n; ++i) {
        const data::TZaznam &z = zaznamy[size_t(osa.zaznam[i])];
        switch (rada) {
        case RadaDenni::fakule: {
            const auto v = plochaFakuliZaznamu(z);
            // Records come in date order, so this keeps the earliest unreadable one; its value is
            // drawn as 0 and the series goes on.
            if (!v && h.spatnaFakule.isEmpty())
                h.spatnaFakule = z.datum.text();
            h.horni[i] = naPixely(v.value_or(0), U, krok);
            break;
        }
        case RadaDenni::svz: {
            // The shared pass numbers records from 1, the axis from 0.
            const PolohaVSZ p = polohaVSZ(polohy.skupiny(osa.zaznam[i] + 1));
            h.horni[i] = naPixely(p.stred, U, krok);
            h.dolni[i] = naPixely(p.zapad, U, krok);
            h.treti[i] = naPixely(p.vychod, U, krok);
            break;
        }
        default:
            h.horni[i] = naPixely(slovo(z.souhrn.sever, rada), U, krok);
            h.dolni[i] = naPixely(slovo(z.souhrn.jih, rada), U, krok);
        }
    }
    return h;
}

} // namespace graphs
