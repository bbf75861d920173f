/*
 * Writes made-up bus listings to a temporary file and checks whose name
 * PciDisplayAdapterNameFromDump returns. Where a row has two devices, their names or classes
 * differ, so the answer tells which one was picked. The lowest address among the display devices
 * wins, compared by domain, bus, device and function, whatever the order in the listing.
 */
#include "linux/PciDisplayAdapter.h"

#include <QTemporaryFile>
#include <QtTest>

namespace {

// One device of a bus listing as `lspci -x` prints it: its address and the first 16 bytes of its
// configuration space (vendor, device, class code in bytes 10 and 11).
QByteArray Device(const char* address, const char* configuration) {
    // The blank line closes the device's block, so blocks can be joined with + into a longer
    // listing.
    return QByteArray(address) + " device\n00: " + configuration + "\n\n";
}

const char* const CirrusDisplay = "13 10 b8 00 00 00 00 00 00 00 00 03 00 00 00 00";
// Byte 10 is 80 here and 00 in the Cirrus entry; both count as displays because byte 11 is 03.
const char* const VirtioDisplay = "f4 1a 50 10 00 00 00 00 01 00 80 03 00 00 00 00";
// Differs from CirrusDisplay in byte 11 alone, 02 for 03, so only the class can rule it out.
const char* const CirrusNetwork = "13 10 b8 00 00 00 00 00 00 00 00 02 00 00 00 00";

}  // namespace

class PciDisplayAdapterTest : public QObject {
    Q_OBJECT
private slots:
    void lowestBusAddressWins_data() {
        QTest::addColumn<QByteArray>("listing");
        QTest::addColumn<QString>("name");
        QTest::newRow("lower one listed last")
            << Device("01:00.0", VirtioDisplay) + Device("00:02.0", CirrusDisplay) << "Cirrus Logic GD 5446";
        QTest::newRow("lower one listed first")
            << Device("00:02.0", CirrusDisplay) + Device("01:00.0", VirtioDisplay) << "Cirrus Logic GD 5446";
        // 00:02.1 comes before 00:03.0 although its function number is the higher one.
        QTest::newRow("device number before function")
            << Device("00:03.0", CirrusDisplay) + Device("00:02.1", VirtioDisplay) << "Red Hat, Inc. Virtio 1.0 GPU";
        // Domain 0000 wins although its bus, 05, is higher than bus 00 of domain 0001.
        QTest::newRow("domain before bus")
            << Device("0001:00:00.0", CirrusDisplay) + Device("0000:05:00.0", VirtioDisplay)
            << "Red Hat, Inc. Virtio 1.0 GPU";
        // The network device has the lower address, so picking by address before class would give
        // the wrong device.
        QTest::newRow("other classes do not count")
            << Device("00:01.0", CirrusNetwork) + Device("00:04.0", VirtioDisplay) << "Red Hat, Inc. Virtio 1.0 GPU";
        QTest::newRow("no display adapter") << Device("00:01.0", CirrusNetwork) << "?";
    }
    void lowestBusAddressWins() {
        QFETCH(QByteArray, listing);
        QFETCH(QString, name);
        QTemporaryFile dump;
        QVERIFY(dump.open());
        dump.write(listing);
        // The dump is read by its name, so the buffered bytes have to be in the file before the
        // call.
        dump.flush();
        QCOMPARE(PciDisplayAdapterNameFromDump(dump.fileName()), name);
    }

    void unreadableListingGivesQuestionMark() {
        QCOMPARE(PciDisplayAdapterNameFromDump(QStringLiteral("/nonexistent/pci.dump")), QStringLiteral("?"));
    }
};

QTEST_GUILESS_MAIN(PciDisplayAdapterTest)
#include "test_pci_display_adapter.moc"
