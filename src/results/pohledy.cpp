#include "pohledy.h"

#include "pohledcv.h"
#include "pohlednamerena.h"
#include "pohledsidc.h"
#include "pohledvlastni.h"
#include "pohledvyhlazena.h"

#include <map>

namespace results {

namespace {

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
        {5, vytvor<PohledNamerena>},
        {6, vytvor<PohledVyhlazena>},
        {9, vytvor<PohledCv>},
    };
    return t;
}

} // namespace

std::unique_ptr<PohledVysledku> vytvorPohled(int cislo)
{
    const auto i = tabulka().find(cislo);
    return i == tabulka().end() ? nullptr : i->second();
}

const std::vector<PrikazPohledu> &prikazyPohledu()
{
    static const std::vector<PrikazPohledu> p = {{QStringLiteral("dosouboruClick"), 0}};
    return p;
}

bool pohledExistuje(int cislo)
{
    return tabulka().count(cislo) > 0;
}

} // namespace results
