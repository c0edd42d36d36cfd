#include "main/startup.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>

namespace {

// Stand-in for the main window: starts and closes the store as the real one will.
class PrvniOkno : public QMainWindow
{
public:
    PrvniOkno()
    {
        const QString adresar = QDir::currentPath();
        const app::Start start = app::spustit(store_, adresar, QDate::currentDate());
        for (const QString &z : start.zpravy)
            QMessageBox::warning(this, QStringLiteral("Helvarek"), z);
        if (start.volbaMetody)
            app::nastavMetodu(store_, false, 125, true);
        setWindowTitle(app::titulekOkna(store_.heliograficke, store_.polomerR));
        auto *text = new QLabel(QStringLiteral("Záznamů: %1, poslední: %2")
                                    .arg(store_.pocetZaznamu())
                                    .arg(store_.pracovni.datum.text()));
        text->setMargin(20);
        setCentralWidget(text);
    }

protected:
    void closeEvent(QCloseEvent *e) override
    {
        const auto dotaz = [this](const QString &otazka) {
            return QMessageBox::question(this, QStringLiteral("Helvarek"), otazka) == QMessageBox::Yes;
        };
        for (const QString &z : app::zavrit(store_, dotaz))
            QMessageBox::warning(this, QStringLiteral("Helvarek"), z);
        e->accept();
    }

private:
    data::RecordStore store_;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication a(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Helvarek"));
    PrvniOkno w;
    w.show();
    return QApplication::exec();
}
