// The version check against a web server on the loopback address: the number of the reply's first
// line counts only when it is larger than the program's; every failure is silent.
#include "tests/support/app_test_support.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include "app/CVersionCheck.h"

using namespace app_test;

namespace {

// Answers every request with one reply; an empty status line closes the connection unanswered.
class LoopbackServer {
public:
    // Serves every connection with m_status, the fixed headers and m_body. An empty status makes
    // the server drop each connection without a reply, which lets the cases test a check that
    // never gets an answer.
    explicit LoopbackServer(QByteArray body, QByteArray status = "HTTP/1.1 200 OK")
        : m_body(std::move(body)), m_status(std::move(status))
    {
        // Port 0 lets the system choose a free port, which Url reads back with serverPort, so
        // tests never clash over a fixed port.
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            // One newConnection signal may stand for several queued connections, so the loop
            // drains them until nextPendingConnection returns null.
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                Serve(socket);
        });
    }
    CString Url(const char* path = "/version.txt") const
    {
        CString url;
        url.Format("http://127.0.0.1:%d%s", (int)m_server.serverPort(), path);
        return url;
    }
    const QByteArray& Request() const { return m_request; }

private:
    // Each socket is deleted after it disconnects. With an empty status it is closed at once,
    // before any request is read.
    void Serve(QTcpSocket* socket)
    {
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        if (m_status.isEmpty()) {
            socket->close();
            return;
        }
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            // The request can arrive in pieces, so bytes are appended to m_request, and the reply
            // waits for the blank line that ends the headers. Content-Length matches the body so
            // the client knows where the reply stops.
            m_request += socket->readAll();
            if (!m_request.contains("\r\n\r\n"))
                return;
            socket->write(m_status + "\r\nContent-Type: text/plain\r\nContent-Length: " +
                          QByteArray::number(m_body.size()) + "\r\nConnection: close\r\n\r\n" + m_body);
            socket->disconnectFromHost();
        });
    }

    QTcpServer m_server;
    QByteArray m_body;
    QByteArray m_status;
    // Holds the bytes of every request this server received, for tests that check what the version
    // check sent.
    QByteArray m_request;
};

class VersionCheckTest : public AppTest {
protected:
    // The number the check answers with, -1 when it never answered.
    int Ask(const CString& url)
    {
        // If the callback never runs, answer stays -1 and answers stays 0. The server's handlers
        // and the check share this thread, so events must run until the check ends, and exactly
        // one callback is required.
        int answer = -1;
        int answers = 0;
        CVersionCheck check;
        EXPECT_TRUE(check.Start(url, CKiroApp::kVersionNumber, [&](int version) {
            answer = version;
            ++answers;
        }));
        EXPECT_TRUE(RunEventsUntil([&] { return !check.IsRunning(); }));
        EXPECT_EQ(answers, 1);
        return answer;
    }
};

TEST_F(VersionCheckTest, TheReplysNumberOrTheProgramsOwnAfterAFailure)
{
    struct Case {
        const char* body;
        const char* status;
        int answer;
    };
    // A first line of digits gives its number, with or without a line end. A first line that is
    // not a number, or an empty body, gives 0. A 404 or a dropped connection gives the program's
    // own kVersionNumber.
    const Case cases[] = {
        {"41006\r\n", "HTTP/1.1 200 OK", 41006},
        {"41005", "HTTP/1.1 200 OK", 41005},
        {"v41006\n", "HTTP/1.1 200 OK", 0},
        {"", "HTTP/1.1 200 OK", 0},
        {"41007\n", "HTTP/1.1 404 Not Found", CKiroApp::kVersionNumber},
        {"41007\n", "", CKiroApp::kVersionNumber},   // the connection closes unanswered
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.status) + " / " + c.body);
        // A fresh server for each case keeps each case's request and port apart.
        LoopbackServer server(c.body, c.status);
        EXPECT_EQ(Ask(server.Url()), c.answer);
    }
}

TEST_F(VersionCheckTest, TheRequestCarriesTheProgramsVersion)
{
    LoopbackServer server("41005\n");
    Ask(server.Url("/check?product=kiro"));
    // The path already holds a query, so the version joins it with '&'. The expected line shows
    // the program's number as 41005.
    EXPECT_TRUE(server.Request().startsWith("GET /check?product=kiro&version=41005 HTTP/1.1\r\n")) << server.Request().data();
    EXPECT_TRUE(server.Request().contains("User-Agent: Version check\r\n"));
}

TEST_F(VersionCheckTest, NoServerIsASilentFailure)
{
    CString url;
    {
        LoopbackServer closed("41006\n");
        // The server is destroyed at the end of this block, so the URL names a port that nothing
        // listens on any more.
        url = closed.Url();
    }
    EXPECT_EQ(Ask(url), CKiroApp::kVersionNumber);
}

TEST_F(VersionCheckTest, OnlyWebAddressesAreAsked)
{
    CVersionCheck check;
    // Start refuses each of these at once: it returns false, never calls back and leaves nothing
    // running.
    for (const char* url : {"", "file:///etc/passwd", "ftp://127.0.0.1/version", "http://", "not a url"})
        EXPECT_FALSE(check.Start(url, CKiroApp::kVersionNumber, [](int) { ADD_FAILURE() << "answered"; })) << url;
    EXPECT_FALSE(check.IsRunning());
}

TEST_F(VersionCheckTest, StartUpTellsOfANewerVersionOnce)
{
    LoopbackServer server("41006\n");
    // The URL is stored in the profile before Start so that start-up asks this server.
    SetProfile("Kiro", "VersionCheckUrl", server.Url());
    m_driver->OnMessageBox("A newer version of Kirovane is available");
    ASSERT_TRUE(Start());
    // The list is still empty just after Start; the answer arrives only once events run, and it
    // shows as a single MB_OK box.
    EXPECT_TRUE(m_driver->MessageBoxes().empty());   // the start-up did not wait for the answer
    ASSERT_TRUE(RunEventsUntil([&] { return !m_driver->MessageBoxes().empty(); }));
    EXPECT_EQ(m_driver->MessageBoxes()[0].text, "A newer version of Kirovane is available");
    EXPECT_EQ(m_driver->MessageBoxes()[0].type, (UINT)MB_OK);
}

}   // namespace
