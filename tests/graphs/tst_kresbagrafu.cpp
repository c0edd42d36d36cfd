#include <QTest>
class TestKresbaGrafu : public QObject { Q_OBJECT };
QTEST_MAIN(TestKresbaGrafu)
#include "tst_kresbagrafu.moc"
