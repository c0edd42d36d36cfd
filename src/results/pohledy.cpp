/*
 * Creates results views by number and lists which window commands go to which view. A map from
 * number to factory function is built on the first call and only read afterwards, so a view object
 * comes into being when vytvorPohled asks for it, a new one on each successful call.
 */
#include "pohledy.h"

#include "pohledasymetrie.h"
#include "pohledbezaktivity.h"
#include "pohledcv.h"
#include "pohledkoeficient.h"
#include "pohledmapa.h"
#include "pohledpolohy.h"
#include "pohledpozorovatele.h"
#include "pohledtypy.h"
#include "pohledvelikost.h"
#include "pohledvyvoj.h"
#include "pohlednamerena.h"
#include "pohledsidc.h"
#include "pohledvlastni.h"
#include "pohledvyhlazena.h"

#include <map>

namespace results {

namespace {

// Gives the view classes one common function signature, so that plain function pointers can stand
// in the map.
template <typename T>
std::unique_ptr<PohledVysledku> vytvor()
{
    return std::make_unique<T>();
}

const std::map<int, std::unique_ptr<PohledVysledku> (*)()> &tabulka()
{
    static const std::map<int, std::unique_ptr<PohledVysledku> (*)()> t = {
        {1, vytvor<PohledVlastni>},
        {2, vytvor<PohledSidc>},
        {3, vytvor<PohledVyvoj>},
        {4, vytvor<PohledPozorovatele>},
        {5, vytvor<PohledNamerena>},
        {6, vytvor<PohledVyhlazena>},
        {7, vytvor<PohledTypy>},
        {8, vytvor<PohledMapa>},
        {9, vytvor<PohledCv>},
        {10, vytvor<PohledVelikost>},
        {11, vytvor<PohledBezAktivity>},
        {12, vytvor<PohledAsymetrie>},
        {13, vytvor<PohledPolohy>},
        {14, vytvor<PohledKoeficient>},
    };
    return t;
}

} // namespace

std::unique_ptr<PohledVysledku> vytvorPohled(int cislo)
{
    const auto i = tabulka().find(cislo);
    // A number without an entry, such as 0 or 15, gives a null pointer, which the caller has to
    // test for.
    return i == tabulka().end() ? nullptr : i->second();
}

const std::vector<PrikazPohledu> &prikazyPohledu()
{
    static const std::vector<PrikazPohledu> p = {
        {app::Prikaz::dosouboru, 0}, {app::Prikaz::doCSV, 0},       {app::Prikaz::namdocsv, 0},
        {app::Prikaz::asimtxt, 12},  {app::Prikaz::polohytext, 13}, {app::Prikaz::oficCSV, 2},
    };
    return p;
}

} // namespace results
