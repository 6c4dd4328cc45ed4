// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up floor: the least a Qt program with a chart does before its
// first window shows, a bare window of Talvin's size holding a QChartView
// of the chart tab's. bench_startup starts it and times it to its first
// paint; the program itself knows nothing of the measurement.
#include <QApplication>
#include <QChartView>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(776, 470);
    QChartView chart(&window);
    chart.setGeometry(6, 3, 752, 428);
    window.show();
    return QApplication::exec();
}
