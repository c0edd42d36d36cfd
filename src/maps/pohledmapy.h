#pragma once

#include "kresbamapy.h"
#include "mapa.h"
#include "vrstvy.h"

#include "main/pohled.h"

#include "astro/pruchod.h"

#include <QHash>

#include <map>
#include <tuple>
#include <QImage>

#include <memory>
#include <optional>

// The map window's one view: what it shows is prepared by naplnit from the records, the
// corona store and the magnetosphere files; kresli paints it for the window, the pictures,
// the printer and helvarek-export alike.
namespace maps {

enum class Rozlozeni {
    Otocka,        // "Mapa otočky"
    Dlouha,        // "Dlouhá  mapa"
    Vysoka,        // "Vysoká  mapa"
    DveNadSebou,   // "Dvě nadsebou"
    KoronaGraf,    // "Korona Graf"
    KoronaMotyl,   // "Korona motýl"
    KoronaSkutecna,  // "Korona skutečná"
    Prazdne,       // a cleared window ("Porovnání magnetosféry", "Srovnávání" draw over it)
};

struct NastaveniMapy {
    Rozlozeni rozlozeni = Rozlozeni::Otocka;
    std::optional<int> R;         // the map rotation; none draws no map
    int nasobek = 1;              // area multiple
    bool ovaly = true;
    bool fakule = true;
    bool stredyFakuli = true;
    bool korona = false;          // corona under the map
    bool magnetosfera = false;    // magnetosphere points
    bool obrazekMagnetosfery = false;  // "M"
    bool srovnani = false;        // comparison mode
    bool magnetosferaZvlast = false;  // the magnetosphere layer on its own below the map
    int posunPasu = 0;            // strip offset of the magnetosphere points
    int poziceKorony = 1;         // "Korona Graf" position p
    int posunMotyla = 0;          // "Korona motýl" horizontal scroll
    qint64 denKorony = 0;         // "Korona skutečná" day
};

class PohledMapy : public app::Pohled
{
public:
    // polohy is a pass over store, which its owner keeps up to date and alive while the view lives.
    PohledMapy(const data::RecordStore &store, const astro::PolohyVsech &polohy, const data::KoronaData &korona,
               QString adresar);
    // The view keeps every record's day (the rotation index) and the group positions of the
    // records its maps read alone, filled in when the maps drawn or the records change.
    PohledMapy(const data::RecordStore &store, const data::KoronaData &korona, QString adresar);

    NastaveniMapy nastaveni;

    // The rotation index is built when the view is made and again when the records change;
    // naplnit prepares what the current settings show.
    bool naplnit() override;
    void zaznamyZmeneny();
    void kresli(QPainter &p, const app::Platno &platno) const override;

    // The rotations whose maps naplnit prepares for the current settings.
    std::vector<int> rotaceMap() const;
    // The map of rotation R as naplnit prepares it, for a map drawn over the view.
    ModelMapy mapaRotace(int R, bool sFakulemi);

    const IndexRotaci &index() const { return *index_; }
    // The model of the rotation map last prepared (for the comparison strips).
    const ModelMapy &mapa() const { return modely_.empty() ? prazdna_ : modely_.front(); }
    const VrstvaMagnetosfery *magnetosfera() const { return vrstva_; }
    bool maKoronuPodMapou() const { return bunky_.has_value(); }

    // Rotations the tall map prints on a page.
    static constexpr int rotaciTisku = 14;
    // Rotations the tall map prepares (enough rows for a tall window).
    static constexpr int nejvicRadku = 100;

private:
    // The records (index from 1) whose group positions the maps of those rotations read.
    std::vector<bool> zaznamyRotaci(const std::vector<int> &rotace) const;
    // The pass with the group positions of the records chosen (index from 1).
    const astro::PolohyVsech &polohyZaznamu(const std::vector<bool> &zaznamy);

    const data::RecordStore &store_;
    // The view's own pass (days for all, positions for sPolohami_), or none when given one.
    std::optional<astro::PolohyVsech> vlastni_;
    std::vector<bool> sPolohami_;
    const astro::PolohyVsech &polohy_;
    const data::KoronaData &korona_;
    QString adresar_;
    std::unique_ptr<IndexRotaci> index_;
    std::vector<ModelMapy> modely_;
    ModelMapy prazdna_;
    std::optional<BunkyKorony> bunky_;
    std::vector<KruhSkupiny> skupinyKorony_;
    // Per rotation: the magnetosphere points and the rotation picture, read once.
    std::map<int, VrstvaMagnetosfery> vrstvy_;
    std::map<int, QImage> obrazky_;
    const VrstvaMagnetosfery *vrstva_ = nullptr;
    const VrstvaMagnetosfery *vrstvaZvlast_ = nullptr;
    // The points of the shown layers as pictures, for the scale and size last painted.
    mutable ObrazekVrstvy obrazekVrstvy_;
    mutable ObrazekVrstvy obrazekZvlast_;
    const QImage *obrazek_ = nullptr;
};

// The view painted on a white picture of that size, as the window's picture (F8) is.
QImage obrazekMapy(const PohledMapy &pohled, QSize velikost);

} // namespace maps
