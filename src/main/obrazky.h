#pragma once

#include <QImage>

// The tool-bar pictures and the program's icon, drawn by the program itself.
namespace app {

// Picture i of the 20 x 20 list on white.
QImage obrazek(int i);
// Picture i of the 80 x 20 list: four states side by side (up, disabled, pressed, down).
QImage obrazek4(int i);

// A 20 x 20 picture stretched onto a square of side 20 * skala / 100.
QImage zvetsenyObrazek(const QImage &obrazek, int skala);
// An 80 x 20 picture stretched to (80 * skala / 100) x (20 * skala / 100).
QImage zvetsenyObrazek4(const QImage &obrazek, int skala);

// The program's icon: the Sun's disk with spots and a meridian, strana pixels square.
QImage ikonaProgramu(int strana);

} // namespace app
