/*
 * Keeps what a map view needs between repaints and picks the drawing routine for the chosen
 * layout. naplnit reads nastaveni, asks rotaceMap which rotations are wanted, gets their group
 * positions and stores finished models and layer pointers; kresli then paints from these. A change
 * of layout, rotation or layers therefore calls for naplnit before the next kresli, and changed
 * records call for zaznamyZmeneny. Positions come either from the caller's pass or from the view's
 * own one in vlastni_.
 */
#include "pohledmapy.h"

#include "drawing/pametobrazku.h"

#include <QPainter>

namespace maps {

// vlastni_ stays empty here, so the caller has to keep polohy up to date, with group positions for
// every record a map may use.
PohledMapy::PohledMapy(const data::RecordStore &store, const astro::PolohyVsech &polohy, const data::KoronaData &korona,
                       QString adresar)
    : store_(store)
    , polohy_(polohy)
    , korona_(korona)
    , adresar_(std::move(adresar))
    , index_(std::make_unique<IndexRotaci>(store, polohy))
{
}

// Members are initialised in the order of their declaration, so vlastni_ must be declared before
// polohy_, and polohy_ before index_.
PohledMapy::PohledMapy(const data::RecordStore &store, const data::KoronaData &korona, QString adresar)
    : store_(store)
    , vlastni_(astro::dnyVsech(store))
    , polohy_(*vlastni_)
    , korona_(korona)
    , adresar_(std::move(adresar))
    , index_(std::make_unique<IndexRotaci>(store, polohy_))
{
}

void PohledMapy::zaznamyZmeneny()
{
    if (vlastni_) {
        *vlastni_ = astro::dnyVsech(store_);
        // An empty list never equals the flags from zaznamyRotaci, which have at least one
        // element, so the next polohyZaznamu computes the positions anew.
        sPolohami_.clear();
    }
    // The index must be rebuilt after the dates and before naplnit, which reads its ranges. A
    // borrowed pass has to be refreshed by the caller before this call.
    index_ = std::make_unique<IndexRotaci>(store_, polohy_);
    naplnit();
}

const astro::PolohyVsech &PohledMapy::polohyZaznamu(const std::vector<bool> &zaznamy)
{
    // Group positions are computed just for the flagged records, and again only when the flags
    // differ from the last ones. A borrowed pass is returned as it is.
    if (vlastni_ && zaznamy != sPolohami_) {
        astro::doplnPolohy(*vlastni_, store_, zaznamy);
        sPolohami_ = zaznamy;
    }
    return polohy_;
}

// Leaves modely_ alone; those models hold their own values and do not depend on which positions
// are loaded now.
ModelMapy PohledMapy::mapaRotace(int R, bool sFakulemi)
{
    return pripravMapu(*index_, polohyZaznamu(zaznamyRotaci({R})), R, sFakulemi);
}

bool PohledMapy::naplnit()
{
    // Everything is dropped first, so an early return below leaves no layer of the previous map
    // behind.
    modely_.clear();
    bunky_.reset();
    vrstva_ = nullptr;
    vrstvaZvlast_ = nullptr;
    obrazek_ = nullptr;
    const NastaveniMapy &n = nastaveni;
    if (n.rozlozeni == Rozlozeni::KoronaSkutecna) {
        const QDate den(1900 + korona_.bajt(n.denKorony, 1), korona_.bajt(n.denKorony, 2), korona_.bajt(n.denKorony, 3));
        // Byte 1 counts years from 1900, so 47, 5, 12 means 12 May 1947. Without a valid date or
        // with byte 4 zero the corona is drawn with no groups.
        skupinyKorony_ = korona_.bajt(n.denKorony, 4) != 0 && korona_.bajt(n.denKorony, 3) != 0 && den.isValid()
                             ? skupinyDne(store_, den)
                             : std::vector<KruhSkupiny> {};
        return true;
    }
    const std::vector<int> rotace = rotaceMap();
    if (rotace.empty())
        return true;
    const int R = rotace.front();
    const bool sFakulemi = n.rozlozeni == Rozlozeni::Otocka;
    // Flags of all the rotations go in together, so the positions are computed once and not again
    // for each map.
    const astro::PolohyVsech &polohy = polohyZaznamu(zaznamyRotaci(rotace));
    for (const int r : rotace)
        modely_.push_back(pripravMapu(*index_, polohy, r, sFakulemi));
    if (n.rozlozeni != Rozlozeni::Otocka || n.srovnani)
        return true;
    if (n.korona && modely_[0].prvni)
        bunky_ = koronaPodMapu(korona_, modely_[0].prvni->datum, datyRotace(R).denOd1940);
    if (n.magnetosfera || n.magnetosferaZvlast) {
        // Layers are kept by rotation and loaded on first use; both pointers may lead to the same
        // entry, so entries must not be erased while they are set.
        auto it = vrstvy_.find(R);
        if (it == vrstvy_.end())
            it = vrstvy_.emplace(R, vrstvaMagnetosfery(adresar_, R)).first;
        vrstva_ = n.magnetosfera ? &it->second : nullptr;
        vrstvaZvlast_ = n.magnetosferaZvlast ? &it->second : nullptr;
    }
    if (n.obrazekMagnetosfery) {
        auto it = obrazky_.find(R);
        // The null image of a missing picture is kept too, so the file is not tried again for that
        // rotation.
        if (it == obrazky_.end())
            it = obrazky_.emplace(R, nactiObrazekMagnetosfery(adresar_, R)).first;
        obrazek_ = &it->second;
    }
    return true;
}

std::vector<int> PohledMapy::rotaceMap() const
{
    const NastaveniMapy &n = nastaveni;
    if (n.rozlozeni == Rozlozeni::KoronaSkutecna || !n.R)
        return {};
    const int R = *n.R;
    // Each of the two maps needs its rotation's first record: without a list entry, no map.
    if (n.rozlozeni == Rozlozeni::DveNadSebou && !polozkaRotace(seznamRotaci(store_), R))
        return {};
    int pocet = 1;
    switch (n.rozlozeni) {
    case Rozlozeni::Dlouha: pocet = 16; break;
    // Rows stop at the latest known rotation: from 2030 with 2032 the latest there are three, if
    // nejvicRadku allows. A later R still gets one map.
    case Rozlozeni::Vysoka: pocet = std::max(1, std::min(nejvicRadku, index_->posledniRotace() - R + 1)); break;
    case Rozlozeni::DveNadSebou: pocet = 2; break;
    default: break;
    }
    std::vector<int> v;
    for (int k = 0; k < pocet; ++k)
        v.push_back(R + k);
    return v;
}

std::vector<bool> PohledMapy::zaznamyRotaci(const std::vector<int> &rotace) const
{
    // Indexed by record number from 1, so slot 0 stays false. A record shared by neighbouring
    // ranges is simply marked twice.
    std::vector<bool> v(size_t(store_.pocetZaznamu()) + 1, false);
    for (const int R : rotace) {
        const Rozsah r = index_->rozsah(R);
        for (int i = r.od; i <= r.po; ++i)
            v[size_t(index_->zaznam(i))] = true;
    }
    return v;
}

void PohledMapy::kresli(QPainter &p, const app::Platno &platno) const
{
    QSize velikost = platno.velikost;
    if (velikost.isEmpty())
        return;
    p.fillRect(QRect(QPoint(0, 0), velikost), Qt::white);
    const NastaveniMapy &n = nastaveni;
    switch (n.rozlozeni) {
    case Rozlozeni::KoronaGraf: kresliGrafKorony(p, korona_, n.poziceKorony); return;
    case Rozlozeni::KoronaMotyl: kresliMotylKorony(p, velikost, korona_, n.posunMotyla); return;
    case Rozlozeni::KoronaSkutecna: kresliSkutecnouKoronu(p, velikost, korona_, n.denKorony, skupinyKorony_); return;
    case Rozlozeni::Prazdne: return;
    default: break;
    }
    if (modely_.empty())
        return;
    switch (n.rozlozeni) {
    case Rozlozeni::Otocka: {
        // A page 1560 wide limits the height to 1020. The separate layer needs the room below the
        // map, so the limit is left out for it.
        if (platno.tisk && !n.magnetosferaZvlast)  // the map is about 1.5 times as wide as high: keep it on the page
            velikost.setHeight(std::min(velikost.height(), velikost.width() * 510 / 780));
        const RozvrhZvlast zvlast = rozvrhZvlast(velikost);
        const int a = n.magnetosferaZvlast ? zvlast.a : meritkoMapy(velikost);
        VolbyMapy v;
        v.meritko = a;
        v.nasobek = n.nasobek;
        v.ovaly = n.ovaly;
        v.fakule = n.fakule;
        v.stredyFakuli = n.stredyFakuli;
        v.srovnani = n.srovnani;
        v.korona = bunky_ ? &*bunky_ : nullptr;
        // The key of the kept picture is layer, scale and size; posunPasu is not part of it, so
        // moving the strip does not redraw the points.
        if (vrstva_)
            v.obrazekVrstvy = &obrazekVrstvy_.pro(*vrstva_, a, velikost);
        v.obrazekMagnetosfery = obrazek_;
        v.posunPasu = n.posunPasu;
        kresliMapuOtocky(p, velikost, modely_[0], v);
        // The second pass uses an empty model with the other parts switched off, so it adds only
        // the points, moved down by zvlast.posun at the same scale as the map.
        if (vrstvaZvlast_) {
            VolbyMapy z;
            z.meritko = a;
            z.sit = z.ram = z.skupiny = z.fakule = z.stredyFakuli = z.tabulka = false;
            z.obrazekVrstvy = &obrazekZvlast_.pro(*vrstvaZvlast_, a, velikost);
            z.posunPasu = zvlast.posun;
            kresliMapuOtocky(p, velikost, ModelMapy {}, z);
        }
        return;
    }
    case Rozlozeni::Dlouha:
        kresliDlouhouMapu(p, velikost, modely_, platno.tisk ? std::max(1, velikost.width() / 550) : meritkoPrehledu(velikost.width()));
        return;
    case Rozlozeni::Vysoka: {
        const int s = platno.tisk ? std::max(1, velikost.width() / 550) : meritkoPrehledu(velikost.width());
        const int radku = platno.tisk ? rotaciTisku : radkuVysokeMapy(velikost.height(), s);
        // first() must not be asked for more than the span holds: if five rows fit and three
        // models exist, three are drawn.
        kresliVysokouMapu(p, velikost, std::span(modely_).first(std::min<size_t>(size_t(radku), modely_.size())), s,
                          platno.tisk);
        return;
    }
    case Rozlozeni::DveNadSebou:
        // Two models are sure to exist only if naplnit ran with this layout set, as rotaceMap then
        // gives either two rotations or none.
        kresliDveMapy(p, velikost, modely_[0], modely_[1]);
        return;
    default: return;
    }
}

// The view comes in as const and naplnit is not called here, so it has to run beforehand when
// settings have changed.
QImage obrazekMapy(const PohledMapy &pohled, QSize velikost)
{
    QImage obr = drawing::novyObrazek(velikost);
    obr.fill(Qt::white);
    QPainter p(&obr);
    const app::Platno platno {velikost};
    pohled.kresliSPrekryvy(p, platno);
    return obr;
}

} // namespace maps
