#pragma once

#include <QDialog>

namespace entry {

// Who made the program.
class TAboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutBox(int skala, QWidget *rodic = nullptr);
};

} // namespace entry
