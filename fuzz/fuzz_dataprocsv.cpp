// DataproCSV.txt of any bytes as the station of the official monthly CSV report.
#include "fuzz.h"

#include "results/csv.h"
#include "results/pristroj.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static data::RecordStore store;
    // The comma expression loads the three days once, on the first run; later runs change only the
    // station file.
    static const bool nacteno = (fuzz::nactiDny(store, 3), true);
    (void)nacteno;
    fuzz::zapis(results::souborDataProCsv, fuzz::bajty(data, size));
    const results::StaniceCsv st = results::nactiStaniciCsv(fuzz::slozka(), results::Pristroj {}).stanice;
    const std::optional<QString> cislo = results::cisloStanice(st.cislo);
    if (cislo)
        fuzz::over(cislo->size() == 3, "a station number not of three digits");
    // A fallback number lets the report be written even when the station's own number is refused,
    // so the other fields are still exercised.
    const auto csv = results::oficialniCsv(store, {2024, 3}, st, cislo.value_or(QStringLiteral("123")));
    fuzz::over(!csv || !csv->contains('\0'), "a NUL byte in the report");
    results::dataProCsv(st, cislo.value_or(QString()));
    return 0;
}
