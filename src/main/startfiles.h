#pragma once

#include "data/status.h"

#include <QByteArray>
#include <QString>

#include <array>

// The small settings files of the program directory.
namespace app {

// The program directory, the one the program is started from. Files are addressed relative
// to it, so that its name (which need not be valid text) is never decoded.
inline QString adresarProgramu() { return QStringLiteral("."); }

struct Zvetseni {
    float faktorZvetseni = 1.2f;
    data::Status status;
};
// Zvetsit.zve: a percentage 101..199, otherwise 1.2. Created holding "120" when missing.
Zvetseni nactiZvetseni(const QString &adresar);
// The same factor read without creating the file (for the companion program).
Zvetseni ctiZvetseni(const QString &adresar);
// The screen height the companion's pictures take their interface scale for.
inline constexpr int vyskaObrazovkyExportu = 1080;

// Interface scale in percent for a screen height in pixels.
int skalaPro(int vyskaObrazovky, float faktorZvetseni);

using Pristroj = std::array<QString, 6>;
Pristroj vychoziPristroj();
struct NactenyPristroj {
    Pristroj pristroj = vychoziPristroj();
    data::Status status;
};
// pristroj.dat: six lines; the defaults when the file does not exist or cannot be read.
NactenyPristroj nactiPristroj(const QString &adresar);

inline constexpr int velikostDoplnkovychDat = 25000;
struct DoplnkovaData {
    QByteArray doplnkovaData = QByteArray(velikostDoplnkovychDat, '\0');
    data::Status status;
};
// Motfakul.dat: up to 25 000 raw bytes, zero where the file is absent or shorter.
DoplnkovaData nactiDoplnkovaData(const QString &adresar);

} // namespace app
