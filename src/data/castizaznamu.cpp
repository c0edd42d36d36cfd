/*
 * Finds which parts of a record an edit changed by comparing the raw bytes of two records. Ranges
 * run from one field's offset to the next one's, so the result depends on the field order of
 * TZaznam: a field moved or added there falls into whichever range surrounds it.
 */
#include "castizaznamu.h"

#include <cstddef>
#include <cstring>

namespace data {

namespace {

// Bytes from od up to, not including, po.
bool lisiSe(const TZaznam &a, const TZaznam &b, size_t od, size_t po)
{
    return std::memcmp(reinterpret_cast<const char *>(&a) + od, reinterpret_cast<const char *>(&b) + od, po - od) != 0;
}

} // namespace

Casti rozdil(const TZaznam &a, const TZaznam &b)
{
    Casti c;
    c.setFlag(Cast::Datum, lisiSe(a, b, offsetof(TZaznam, datum), offsetof(TZaznam, pp)));
    c.setFlag(Cast::Hlavicka, lisiSe(a, b, offsetof(TZaznam, pp), offsetof(TZaznam, pocskupin))
                                  || lisiSe(a, b, offsetof(TZaznam, gc), offsetof(TZaznam, pozorovatel)));
    c.setFlag(Cast::Skupiny, a.pocskupin.raw != b.pocskupin.raw);
    c.setFlag(Cast::Fakule, a.pocfakuli.raw != b.pocfakuli.raw);
    c.setFlag(Cast::Cas, a.cas != b.cas);
    c.setFlag(Cast::Texty, lisiSe(a, b, offsetof(TZaznam, pozorovatel), offsetof(TZaznam, plochaFakuli)));
    c.setFlag(Cast::PlochaFakuli, lisiSe(a, b, offsetof(TZaznam, plochaFakuli), offsetof(TZaznam, polomer)));
    c.setFlag(Cast::Polomer, a.polomer != b.polomer);
    // Runs to the end of the record, so bytes placed after souhrn count as part of it.
    c.setFlag(Cast::Souhrn, lisiSe(a, b, offsetof(TZaznam, souhrn), sizeof(TZaznam)));
    // Most edits leave the slots alone: one comparison of all of them first.
    if (lisiSe(a, b, offsetof(TZaznam, slot), offsetof(TZaznam, souhrn)))
        for (int i = 0; i < maxSlotu; ++i) {
            // The slots only add flags, so a difference already found in pocskupin or pocfakuli
            // stays set.
            const TSlot &s = a.slot[i], &t = b.slot[i];
            if (std::memcmp(&s.skupina, &t.skupina, sizeof s.skupina) != 0)
                c |= Cast::Skupiny;
            // Covers everything from fakule to the end of the slot.
            if (std::memcmp(&s.fakule, &t.fakule, sizeof(TSlot) - offsetof(TSlot, fakule)) != 0)
                c |= Cast::Fakule;
        }
    return c;
}

} // namespace data
