/*
 * Checks the discovery protocol from both ends: the parsing of answers, the merging of them into
 * the device table, the building of search and update datagrams, and the traffic itself. The tests
 * of text and of merging call the parser, the message builders or parseAnswer() directly and need
 * no bound socket. The others bind a DiscoveryService to an unused port and, where a device's side
 * is needed, let FakeDevice objects answer on the loopback broadcast address. Those tests must let
 * the event loop run, which the QTRY macros do while they wait.
 */
#include "FakeDevice.h"
#include "discovery/AnswerParser.h"
#include "discovery/BindAddresses.h"
#include "discovery/CountsText.h"
#include "discovery/DiscoveryMessages.h"
#include "discovery/DiscoveryService.h"
#include "table/DataModel.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Fault = AnswerParser::Fault;

namespace {

// Datagrams to this address stay on the host, and it is the address that FakeDevice listens on.
const QHostAddress kLoopbackBroadcast(QStringLiteral("127.255.255.255"));

// Keeps the endpoint's other fields at their defaults; the port must be the one the fake devices
// were given.
DiscoveryEndpoint Loopback(quint16 port)
{
    DiscoveryEndpoint endpoint;
    endpoint.broadcastAddress = kLoopbackBroadcast;
    endpoint.port = port;
    return endpoint;
}

// Supplies the status line that the parser accepts, so a test row written with it can fail only
// through its header lines.
QByteArray Answer(const QByteArray& headers)
{
    return "HTTP/1.1 200 OK\n" + headers;
}

} // namespace

class DiscoveryProtocolTest : public QObject
{
    Q_OBJECT

private slots:
    void searchRequestIsTwentyOneBytes()
    {
        // The length is 19 characters of text plus two LF bytes, the line's own end and the blank
        // line after it. There is no CR.
        const QByteArray expected("M-SEARCH * HTTP/1.1\n\n", 21);
        QCOMPARE(DiscoveryMessages::searchRequest(), expected);
        QCOMPARE(DiscoveryMessages::searchRequest().size(), 21);
    }

    void answerChecks_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("uuid");
        QTest::addColumn<QString>("debug");

        QTest::newRow("accepted") << Answer("Uuid: dev-1\n") << Fault::None << "dev-1"
                                  << "";
        QTest::newRow("CR LF line ends: the CR is no part of a value")
            << QByteArray("HTTP/1.1 200 OK\r\nUuid: dev-1\r\n\r\n") << Fault::None << "dev-1"
            << "";
        // The status line is judged on its own: it needs three parts, and the good Uuid line after
        // it does not help.
        QTest::newRow("status line of two parts")
            << QByteArray("HTTP/1.1 200\nUuid: dev-1\n") << Fault::TooFewParts << ""
            << "Warn: unexpected message";
        // All three parts are here, but without an LF the status line is not complete.
        QTest::newRow("no LF at all") << QByteArray("HTTP/1.1 200 OK") << Fault::TooFewParts << ""
                                      << "Warn: unexpected message";
        QTest::newRow("own search request")
            << DiscoveryMessages::searchRequest() << Fault::ProtocolName << ""
            << "Warn: unexpected protocol name: \"M-SEARCH\"";
        QTest::newRow("version 1.0")
            << QByteArray("HTTP/1.0 200 OK\nUuid: dev-1\n") << Fault::ProtocolVersion << ""
            << "Warn: unexpected protocol version: \"HTTP/1.0\"";
        // Neighbouring spaces are not merged. The split gives HTTP/1.1, an empty part, 200 and OK,
        // so the status is read as empty.
        QTest::newRow("two spaces leave part 2 empty")
            << QByteArray("HTTP/1.1  200 OK\nUuid: dev-1\n") << Fault::Status << ""
            << "Warn: unsupported method: \"\"";
        QTest::newRow("status 404")
            << QByteArray("HTTP/1.1 404 Not Found\nUuid: dev-1\n") << Fault::Status << ""
            << "Warn: unsupported method: \"404\"";
        QTest::newRow("no Uuid line") << Answer("Device-Name: x\n") << Fault::EmptyUuid << ""
                                      << "Warn: universally unique identifier is empty";
        QTest::newRow("empty Uuid") << Answer("Uuid: \n") << Fault::EmptyUuid << ""
                                    << "Warn: universally unique identifier is empty";
        // The separator is a colon and a space together. Without the space the whole line becomes
        // a name with no value, and no Uuid is found.
        QTest::newRow("Uuid without the space is another name")
            << Answer("Uuid:dev-1\n") << Fault::EmptyUuid << ""
            << "Warn: universally unique identifier is empty";
        // The explicit length is needed because a QByteArray made from the literal alone would end
        // at the zero byte, and the Uuid line would be gone before the parser saw it.
        QTest::newRow("text ends at the first zero byte")
            << Answer(QByteArray("Device-Name: x\n\0Uuid: dev-1\n", 27)) << Fault::EmptyUuid << ""
            << "Warn: universally unique identifier is empty";
        QTest::newRow("the last Uuid line counts")
            << Answer("Uuid: dev-1\nUuid: dev-2\n") << Fault::None << "dev-2"
            << "";
    }
    void answerChecks()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(Fault, fault);
        QFETCH(QString, uuid);
        QFETCH(QString, debug);
        if (!debug.isEmpty()) {
            // This is a check as well as a filter: Qt Test fails the test if the announced message
            // does not come. It has to be set before parse() runs.
            QTest::ignoreMessage(QtDebugMsg, qPrintable(debug));
        }
        const AnswerParser::Answer answer = AnswerParser::parse(datagram);
        QCOMPARE(answer.fault, fault);
        // For a rejected answer only the fault is compared; the uuid column is not used then.
        if (fault == Fault::None) {
            QCOMPARE(answer.uuid, uuid);
        }
    }

    void linesAreCutAtTheFirstSeparatorOnly()
    {
        const AnswerParser::Answer answer =
            AnswerParser::parse(Answer("Uuid: dev-1\r\nDevice-Name: Hall: east: 2\r\nbare line\n"));
        using Line = std::pair<QString, QString>;
        // The status line is not among the lines. Later separators stay in the value, a line
        // without one gets an empty value, and the text after the last LF gives the final empty
        // pair.
        const QList<Line> expected = {
            {"Uuid", "dev-1"}, {"Device-Name", "Hall: east: 2"}, {"bare line", ""}, {"", ""}};
        QCOMPARE(answer.lines, expected);
    }

    void mergeMarksAndCounts()
    {
        DataModel model;
        DiscoveryService service(model, Loopback(FreeUdpPort()));
        QSignalSpy counts(&service, &DiscoveryService::countsChanged);

        // Parsing and merging work without a bound socket, so the answers are handed in directly.
        QVERIFY(service.parseAnswer(Answer("Uuid: dev-1\nVersion: 1.0\n")));
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.value("dev-1", "Index").toString(), "1");
        QCOMPARE(model.value("dev-1", "LoginStatus").toString(), "new");
        QCOMPARE(model.value("dev-1", "Result").toString(), "OK");
        // A device heard for the first time counts both as new and under last, hence 1, 1, 0 and a
        // total of 1.
        QCOMPARE(counts.last().at(0).value<DeviceCounts>(), (DeviceCounts{1, 1, 0, 1}));

        // Answering twice keeps one row, now counted under last only.
        QVERIFY(service.parseAnswer(Answer("Uuid: dev-1\nVersion: 1.1\n")));
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.value("dev-1", "LoginStatus").toString(), "exist");
        QCOMPARE(model.value("dev-1", "Version").toString(), "1.1");
        QCOMPARE(counts.last().at(0).value<DeviceCounts>(), (DeviceCounts{0, 1, 0, 1}));

        // An answer's own marks give way to the tool's; its Index replaces the tool's; a second
        // Uuid line does not rename the row of the last one.
        QVERIFY(service.parseAnswer(
            Answer("Uuid: dev-2\nIndex: 7\nResult: PENDING\nLoginStatus: exist\n")));
        QCOMPARE(model.value("dev-2", "Index").toString(), "7");
        QCOMPARE(model.value("dev-2", "LoginStatus").toString(), "new");
        QCOMPARE(model.value("dev-2", "Result").toString(), "OK");
        QVERIFY(service.parseAnswer(Answer("Uuid: dev-1\nUuid: dev-2\n")));
        QCOMPARE(model.rowCount(), 2);
        // The answer went to dev-2, the last Uuid it named; dev-1 is still found in its own row.
        QCOMPARE(model.rowOfUuid("dev-1"), 0);
        QCOMPARE(model.value("dev-2", "Uuid").toString(), "dev-2");

        // A search marks every row as not heard from, and the counts say so at once.
        service.doSearch();
        QCOMPARE(model.value("dev-1", "LoginStatus").toString(), "closed");
        QCOMPARE(model.value("dev-2", "Result").toString(), "ERROR");
        // Nothing has answered since the search, so both rows are lost: 0 new, 0 last, 2 lost, 2
        // in total.
        QCOMPARE(counts.last().at(0).value<DeviceCounts>(), (DeviceCounts{0, 0, 2, 2}));

        // A rejected answer changes nothing.
        QTest::ignoreMessage(QtDebugMsg, "Warn: unexpected protocol version: \"HTTP/1.0\"");
        // The version is checked before any merging, so dev-3 must not get a row.
        QVERIFY(!service.parseAnswer("HTTP/1.0 200 OK\nUuid: dev-3\n"));
        QCOMPARE(model.rowCount(), 2);
    }

    void answersFromAnySenderAreBounded()
    {
        DataModel model;
        DiscoveryService service(model, Loopback(FreeUdpPort()));
        // Fills the table exactly to its limit with different Uuids; the next unknown device must
        // then be dropped with a message.
        for (int i = 0; i < DiscoveryService::kMaxDevices; ++i) {
            QVERIFY(service.parseAnswer(Answer("Uuid: flood-" + QByteArray::number(i) + "\n")));
        }
        QTest::ignoreMessage(QtDebugMsg, "Warn: device table full, answer dropped");
        QVERIFY(!service.parseAnswer(Answer("Uuid: one-too-many\n")));
        QCOMPARE(model.rowCount(), DiscoveryService::kMaxDevices);
        // A known device still answers.
        QVERIFY(service.parseAnswer(Answer("Uuid: flood-0\nVersion: 2\n")));

        QByteArray names = "Uuid: many-names\n";
        // Sends twice as many names as one answer may store.
        for (int i = 0; i < 2 * DiscoveryService::kMaxAnswerNames; ++i) {
            names += "Name-" + QByteArray::number(i) + ": x\n";
        }
        DataModel small;
        // A second model is needed because the first is full and would drop the new device before
        // its names were looked at.
        DiscoveryService fresh(small, Loopback(FreeUdpPort()));
        QVERIFY(fresh.parseAnswer(Answer(names)));
        const DeviceRecord& record = small.deviceRecord("many-names");
        // The limit applies to the names taken from the answer, with room for two more entries.
        // The tool's own marks must be there even when the answer used up its share.
        QVERIFY(record.size() <= DiscoveryService::kMaxAnswerNames + 2);
        QCOMPARE(record.value("Result"), "OK");
        QCOMPARE(record.value("LoginStatus"), "new");
    }

    void updateHeadAndBody()
    {
        DataModel model;
        model.addDevice("a1b2c3d4-0001");
        // The values are QStrings so that the Chinese name reaches the model as text. The head
        // below must then carry it as UTF-8, nine bytes for its three characters.
        const std::pair<const char*, QString> values[] = {
            {"IPv4-Address", "192.0.2.21"},
            {"IPv4-Netmask", "255.255.255.0"},
            {"IPv4-Gateway", "192.0.2.1"},
            {"Device-Name", "演播厅 LED"},
            {"Username", "ad"},
            {"Password", "pw"},
            {"Security-Token", "tok-1"},
        };
        for (const auto& [name, value] : values) {
            model.setValue("a1b2c3d4-0001", name, value);
        }
        // Order and spelling of the lines are fixed. The token is left out of the head, since it
        // travels in the body only.
        const QByteArray head = "M-UPDATE * HTTP/1.1\n"
                                "Encrypt: RSA-1024\n"
                                "Uuid: a1b2c3d4-0001\n"
                                "IPv4-Address: 192.0.2.21\n"
                                "IPv4-Netmask: 255.255.255.0\n"
                                "IPv4-Gateway: 192.0.2.1\n"
                                "Device-Name: \xe6\xbc\x94\xe6\x92\xad\xe5\x8e\x85 LED\n"
                                "Username: ad\n"
                                "Password: pw\n"
                                "Transfer-Encoding: chunked\n";
        QCOMPARE(DiscoveryMessages::buildUpdateRequest(model, "a1b2c3d4-0001"), head);
        // The body is two chunks, each a decimal length, an LF and the data. 32 announces 32 hex
        // digits, which depend on the head; the 5 right after them is already the length of tok-1.
        // The head is passed with its closing blank line.
        QCOMPARE(DiscoveryMessages::buildUpdateBody(head + "\n", "tok-1"),
                 QByteArray("32\nf324e5bb5c3be591956e2a6c30d3d3f75\ntok-1"));
        QCOMPARE(DiscoveryMessages::updateDatagram(model, "a1b2c3d4-0001"),
                 head + "\n32\nf324e5bb5c3be591956e2a6c30d3d3f75\ntok-1");
    }

    void updateOfABareRecordWritesEveryLine()
    {
        DataModel model;
        model.addDevice("dev-9");
        // Missing values leave their lines in place with nothing after the separator. The missing
        // token is still written as a chunk, so the final 0 is its length and not a hex digit.
        QCOMPARE(DiscoveryMessages::updateDatagram(model, "dev-9"),
                 QByteArray("M-UPDATE * HTTP/1.1\nEncrypt: RSA-1024\nUuid: dev-9\n"
                            "IPv4-Address: \nIPv4-Netmask: \nIPv4-Gateway: \nDevice-Name: \n"
                            "Username: \nPassword: \nTransfer-Encoding: chunked\n\n"
                            "32\ndbf425f6c9b9a0c8f9776c3bbc1c670a0\n"));
    }

    void updateValuesCannotAddLines()
    {
        DataModel model;
        DiscoveryService service(model, Loopback(FreeUdpPort()));
        QVERIFY(service.parseAnswer("HTTP/1.1 200 OK\r\nUuid: dev-1\r\nDevice-Name: Hall\r\n"
                                    "IPv4-Address: 192.0.2.5\r\n"));
        // The line break sits inside the value. It must be taken out, so that pw and the rest join
        // on one line and do not form a second address line.
        model.setValue("dev-1", "Password", "pw\nIPv4-Address: 10.0.0.1");
        const QByteArray head = DiscoveryMessages::buildUpdateRequest(model, "dev-1");
        QVERIFY(!head.contains('\r'));
        QVERIFY(head.contains("\nDevice-Name: Hall\n"));
        QVERIFY(head.contains("\nIPv4-Address: 192.0.2.5\n"));
        QVERIFY(head.contains("\nPassword: pwIPv4-Address: 10.0.0.1\n"));
        // Ten lines make the head, from M-UPDATE to Transfer-Encoding, so an eleventh LF would
        // mean that a value had opened a line of its own.
        QCOMPARE(head.count('\n'), 10);
    }

    void countsTextNamesTheFourCounts()
    {
        QCOMPARE(countsText(DeviceCounts{1, 3, 1, 4}),
                 "All devices on LAN: new: 1, last: 3, lost: 1, total: 4");
    }

    void bindListKeepsIpv4WithoutLoopback()
    {
        const QList<QHostAddress> host = {
            QHostAddress("127.0.0.1"),   QHostAddress("192.0.2.7"), QHostAddress("::1"),
            QHostAddress("fe80::1"),     QHostAddress("10.1.2.3"),  QHostAddress("127.0.1.1"),
            QHostAddress("2001:db8::5"),
        };
        QCOMPARE(bindAddressList(host), QStringList({"192.0.2.7", "10.1.2.3"}));
        // A host with nothing but loopback gives an empty list.
        QCOMPARE(bindAddressList({QHostAddress("127.0.0.1"), QHostAddress("::1")}), QStringList());
    }

    void searchAndUpdateOverLoopback_data()
    {
        QTest::addColumn<QString>("localAddress");
        // An empty address stands for all IPv4 interfaces.
        QTest::newRow("from 0.0.0.0") << QString();
        QTest::newRow("from a chosen address") << QStringLiteral("127.0.0.1");
    }
    void searchAndUpdateOverLoopback()
    {
        QFETCH(QString, localAddress);
        const quint16 port = FreeUdpPort();
        DataModel model;
        DiscoveryService service(model, Loopback(port));
        // An empty list of warnings means that the bind worked.
        QCOMPARE(service.bindSocket(localAddress, port), QStringList());
        FakeDevice first(port, "Uuid: dev-1\nIPv4-Address: 192.0.2.21\nSecurity-Token: t1\n");
        FakeDevice second(port, "Uuid: dev-2\nIPv4-Address: 192.0.2.22\n");
        QVERIFY(first.isListening() && second.isListening());

        // The service listens on the port it broadcasts to and so hears its own search, with
        // either local address. The parser must reject it and add no row.
        QTest::ignoreMessage(QtDebugMsg, "Warn: unexpected protocol name: \"M-SEARCH\"");
        service.doSearch();
        QTRY_COMPARE_WITH_TIMEOUT(model.rowCount(), 2, 5000);
        QCOMPARE(first.received().first(), DiscoveryMessages::searchRequest());
        QCOMPARE(model.value("dev-2", "IPv4-Address").toString(), "192.0.2.22");

        QTest::ignoreMessage(QtDebugMsg, "Warn: unexpected protocol name: \"M-UPDATE\"");
        // An identifier without a row is passed over: no datagram goes out for it and no row is
        // made, as the checks further down show.
        service.doUpdate(QStringList{"dev-1", "unknown"});
        // The mark is set before doUpdate() returns and stays until the device answers.
        QCOMPARE(model.value("dev-1", "Result").toString(), "PENDING");
        QTRY_COMPARE_WITH_TIMEOUT(first.updates().size(), 1, 5000);
        // Three values are empty because the device did not report them or has no default here.
        // The 2 after the 32 hex digits is the length of t1.
        QCOMPARE(first.updates().first(),
                 QByteArray("M-UPDATE * HTTP/1.1\nEncrypt: RSA-1024\nUuid: dev-1\n"
                            "IPv4-Address: 192.0.2.21\nIPv4-Netmask: \nIPv4-Gateway: \n"
                            "Device-Name: \nUsername: \nPassword: \n"
                            "Transfer-Encoding: chunked\n\n"
                            "32\na956d46141b009101e3740946f8fb0be2\nt1"));
        QCOMPARE(model.rowCount(), 2);
        for (const QByteArray& heard : first.received()) {
            QVERIFY(!heard.contains("Uuid: unknown"));
        }

        first.answer();
        QTRY_COMPARE_WITH_TIMEOUT(model.value("dev-1", "Result").toString(), QString("OK"), 5000);
    }

    void burstOfAnswersIsReadWhole()
    {
        const quint16 port = FreeUdpPort();
        DataModel model;
        DiscoveryService service(model, Loopback(port));
        QCOMPARE(service.bindSocket(QString(), port), QStringList());
        QUdpSocket sender;
        // 44 more than kDatagramsPerRead, so the row count is reached only if the service also
        // reads what one full batch leaves over.
        const int answers = DiscoveryService::kDatagramsPerRead + 44;
        // No events are handled in this loop, so the datagrams pile up in the service's socket
        // until the wait below starts the reading.
        for (int i = 0; i < answers; ++i) {
            sender.writeDatagram(Answer("Uuid: burst-" + QByteArray::number(i) + "\n"),
                                 QHostAddress::LocalHost, port);
        }
        QTRY_COMPARE_WITH_TIMEOUT(model.rowCount(), answers, 10000);
    }

    void failedBindIsReportedAndSendsNothing()
    {
        const quint16 port = FreeUdpPort();
        QUdpSocket holder;
        // Binding without sharing keeps the port occupied, so the service's own bind must fail.
        QVERIFY(holder.bind(QHostAddress::AnyIPv4, port, QAbstractSocket::DontShareAddress));
        DataModel model;
        DiscoveryService service(model, Loopback(port));
        const QStringList warnings = service.bindSocket(QString(), port);
        QCOMPARE(warnings.size(), 1);
        // Only the start is compared, because the reason that follows comes from the system.
        QVERIFY2(warnings.first().startsWith(
                     QStringLiteral("Failed to bind 0.0.0.0 port %1: ").arg(port)),
                 qPrintable(warnings.first()));

        // The row is made without the socket and starts with the result OK, so the ERROR below can
        // only come from the failed update.
        QVERIFY(service.parseAnswer(Answer("Uuid: dev-1\n")));
        QVERIFY(!service.sendBroadcast(DiscoveryMessages::searchRequest()));
        service.doUpdate(QString("dev-1"));
        QCOMPARE(model.value("dev-1", "Result").toString(), "ERROR");
        // The holder occupies the port a broadcast would go to, so it serves as a witness that
        // nothing was sent.
        QVERIFY(!holder.hasPendingDatagrams());

        // An IPv6 address is refused with a text of its own, not with the message for an occupied
        // port.
        const QStringList notAnAddress = service.bindSocket("::1", FreeUdpPort());
        QCOMPARE(notAnAddress.size(), 1);
        QVERIFY(notAnAddress.first().endsWith("not an IPv4 address"));
    }

    void emptyDatagramIsNotSent()
    {
        const quint16 port = FreeUdpPort();
        DataModel model;
        DiscoveryService service(model, Loopback(port));
        QCOMPARE(service.bindSocket(QString(), port), QStringList());
        QVERIFY(!service.sendBroadcast(QByteArray()));
        // The same socket sends a real request, so the refusal above was due to the empty data.
        QVERIFY(service.sendBroadcast(DiscoveryMessages::searchRequest()));
    }
};

QTEST_MAIN(DiscoveryProtocolTest)
#include "DiscoveryProtocolTest.moc"
