/*
 * Supplies the table, caption and grid name of one grid view and leaves filling, widgets and
 * painting to PohledTabulky.
 */
#pragma once

#include "pohledtabulky.h"

// View 7, the McIntosh types by year: StringGrid4.
namespace results {

class PohledTypy : public PohledTabulky
{
public:
    QString titulek(Oblast, JazykTitulku jazyk) const override { return textTitulku(QT_TRANSLATE_NOOP("results::TForm9", "Výsledky    výskyt skupin"), jazyk); }

protected:
    std::optional<Tabulka> sestav(const KontextPohledu &k) override;
    QString nazevMrizky() const override { return QStringLiteral("StringGrid4"); }
    // Overrides the right alignment that the base gives row labels.
    Zarovnani zarovnaniPopisku() const override { return Zarovnani::Vlevo; }
};

} // namespace results
