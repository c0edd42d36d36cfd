#pragma once

#include "mesic.h"
#include "pohled.h"
#include "pristroj.h"
#include "ulozeni.h"

// What the views of one month share (own results, SIDC certificate, CV grid): the month
// asked for when the view is chosen, kept when the records change, and its records.
namespace results {

class PohledMesice : public PohledVysledku
{
public:
    // Asks for the month when the view is chosen, and names the month's days entered twice;
    // when the records change it keeps the month (the view goes when the month has no records
    // left). The store's last record becomes the current record when the view is chosen.
    bool naplnit() override;

    const ZaznamyMesice &zaznamy() const { return zaznamy_; }
    Mesic mesic() const { return zaznamy_.mesic; }
    // The instrument lines as they were when the view was filled.
    const Pristroj &pristroj() const { return pristroj_; }

protected:
    // The view's tables of the month, from zaznamy().
    virtual void spocti(const KontextPohledu &k) = 0;

    // Writes a report's files, the month's records found anew; problems as messages.
    // False when a file could not be written.
    static bool zapis(const std::vector<SouborZpravy> &soubory);

private:
    std::optional<Mesic> zvoleny_;
    Pristroj pristroj_;
    ZaznamyMesice zaznamy_;
};

} // namespace results
