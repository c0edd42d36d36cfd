#pragma once

#include "pohledtabulky.h"

#include "main/koeficientk.h"

// View 14, the observer's coefficient k against the SIDC reference: a row per month of the
// store (month, common days, own mean R, reference mean R, k) and the whole store's k at the
// bottom; "&Tisk" prints the table, "Uložit do CSV" writes CSVsoubory/Koeficient-k.csv.
// helvarek-export kfactor --monthly prints the same numbers.
namespace results {

class PohledKoeficient : public PohledTabulky
{
public:
    QString titulek(Oblast, JazykTitulku jazyk) const override { return textTitulku(QT_TRANSLATE_NOOP("results::TForm9", "Výsledky    koeficient k"), jazyk); }
    DruhTisku druhTisku() const override { return DruhTisku::Primo; }
    int pocetStran(QSize strana) const override;
    void kresli(QPainter &p, const app::Platno &platno) const override;
    void prikaz(app::Prikaz prikaz, const KontextPohledu &k) override;
    const app::KoeficientK &koeficient() const { return k_; }

protected:
    std::optional<Tabulka> sestav(const KontextPohledu &k) override;
    QString nazevMrizky() const override { return QStringLiteral("StringGridK"); }
    VelikostMrizky velikost() const override { return {90, 16, 12}; }

private:
    app::KoeficientK k_;
};

} // namespace results
