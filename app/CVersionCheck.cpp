/*
 * Sends one GET through a private network manager and turns its end into a single call of the
 * caller's answer. Start checks the address, adds the version to its query and connects two
 * handlers to the reply. One handler cuts off a download that grows past the size limit. The other
 * reads the first line once the reply finishes. Both end through Request::Finish, which
 * disconnects the reply and clears the pointer before calling the answer, so the other handler
 * cannot end the request a second time.
 */
#include "app/CVersionCheck.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>
#include <QUrlQuery>

#include "app/CKiroApp.h"

// The handlers hold this object's raw address and use the reply as their connection context, so
// they stop running once the reply is gone.
struct CVersionCheck::Request {
    QNetworkAccessManager manager;
    // QPointer turns null by itself when the reply object is deleted, so the finished handler and
    // IsRunning can test it.
    QPointer<QNetworkReply> reply;
    int currentVersion = 0;
    Answer answer;

    // The answer comes once; the reply goes with it.
    void Finish(int version)
    {
        if (reply) {
            reply->disconnect();
            reply->abort();
            reply->deleteLater();
            reply = nullptr;
        }
        // The answer is moved out of the request before it runs, and an empty answer is skipped.
        if (Answer done = std::move(answer))
            done(version);
    }
};

CVersionCheck::CVersionCheck() = default;

CVersionCheck::~CVersionCheck()
{
    // Disconnecting before the abort keeps the finished signal that abort raises away from the
    // handler, so no answer runs while the object is being destroyed.
    if (m_request && m_request->reply) {
        m_request->reply->disconnect();
        m_request->reply->abort();
    }
}

BOOL CVersionCheck::Start(LPCTSTR url, int currentVersion, Answer answer)
{
    // A null url becomes an empty string, which fails the scheme test below.
    QUrl address(QString::fromUtf8(url ? url : ""), QUrl::StrictMode);
    if (!address.isValid() || (address.scheme() != "http" && address.scheme() != "https") || address.host().isEmpty())
        return FALSE;
    QUrlQuery query(address);
    // For example, a current version of 42 adds version=42 after any query items the address
    // already had.
    query.addQueryItem("version", QString::number(currentVersion));
    address.setQuery(query);

    // Replaces any earlier request together with its network manager.
    m_request = std::make_unique<Request>();
    Request* request = m_request.get();
    request->currentVersion = currentVersion;
    request->answer = std::move(answer);

    QNetworkRequest get(address);
    get.setHeader(QNetworkRequest::UserAgentHeader, "Version check");
    get.setTransferTimeout(kTimeoutMs);
    request->reply = request->manager.get(get);
    request->reply->setReadBufferSize(kMaxReplyBytes + 1);

    QObject::connect(request->reply, &QNetworkReply::downloadProgress, request->reply, [request](qint64 received, qint64) {
        // received counts the bytes so far; past 256 the check ends with the current version.
        if (received > kMaxReplyBytes)
            request->Finish(request->currentVersion);
    });
    QObject::connect(request->reply, &QNetworkReply::finished, request->reply, [request] {
        QNetworkReply* reply = request->reply;
        if (!reply)
            return;
        if (reply->error() != QNetworkReply::NoError) {
            request->Finish(request->currentVersion);
            return;
        }
        // A reply that does not start with digits reads as 0, which is never newer.
        QByteArray line = reply->readLine(kMaxReplyBytes);
        request->Finish(CKiroApp::LeadingNumber(line.constData()));
    });
    return TRUE;
}

// TRUE from a successful Start until Finish clears the reply.
BOOL CVersionCheck::IsRunning() const { return m_request && m_request->reply; }
