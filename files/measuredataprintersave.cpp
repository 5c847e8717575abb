/*
 * Uploads one file to a printer's web form and turns the printer's reply into a result code, a
 * message and a failure detail. Send opens the file, builds a two-part form (a plain file name and
 * the file itself) and posts it, keeping the reply in m_reply, which also marks an upload as
 * pending. If the printer asks for credentials, onAuthenticationRequired answers with a fixed user
 * and the password Send stored. onFinished closes the file, matches the page text against known
 * sentences, records the detail and emits Finished once.
 */
#include "files/measuredataprintersave.h"

#include "app/messagetables.h"
#include "app/texthelpers.h"
#include "files/parsehelpers.h"

#include <QAuthenticator>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QMimeDatabase>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {

// After this many answers the slot leaves the authenticator empty, so the reply ends with
// AuthenticationRequiredError, which onFinished reports as result 9.
constexpr int kMaxAuthenticationAnswers = 3;
// "Failed to save measurement data to printer."
constexpr int kPrinterSaveFailedMessage = 17;

// One known printer page sentence with the result it yields; a null message keeps the message
// onFinished already chose.
struct ReplySentence {
    const char *sentence;
    int result;
    const char *message;
};

// Searched in this order; the first one the page contains decides.
const ReplySentence kSentences[] = {
    {"SUCCESS. Data were written to the machine.", 0, nullptr},
    {"FAILURE. Data were't written to the machine.", 1, QT_TRANSLATE_NOOP("CMeasureDataPrinterSave", "Failed to write data.")},
    {"Data size is too large.", 2, QT_TRANSLATE_NOOP("CMeasureDataPrinterSave", "Data size is too large.")},
    {"Characters can't be inserted.", 3, QT_TRANSLATE_NOOP("CMeasureDataPrinterSave", "Cannot insert characters.")},
    {"Registration data limit exceeds", 4,
     QT_TRANSLATE_NOOP("CMeasureDataPrinterSave", "Exceeded the limit of registration data.")},
};

} // namespace

CMeasureDataPrinterSave::CMeasureDataPrinterSave(QObject *parent) : QNetworkAccessManager(parent)
{
    // Direct so the credentials are filled in before the signal returns, which is when the network
    // layer reads the authenticator.
    connect(this, &QNetworkAccessManager::authenticationRequired, this,
            &CMeasureDataPrinterSave::onAuthenticationRequired, Qt::DirectConnection);
}

CMeasureDataPrinterSave::~CMeasureDataPrinterSave()
{
    // Overwrites the stored characters before the string is emptied.
    m_password.fill(QLatin1Char('\0'));
    m_password.clear();
}

QString CMeasureDataPrinterSave::UploadUrl(const QString &host, const QString &port)
{
    QString url = QStringLiteral("http://") + host;
    if (port == QLatin1String("30091"))
        url += QLatin1Char(':') + port;
    return url + QStringLiteral("/goform/ColorMeasuring_en.html");
}

QByteArray CMeasureDataPrinterSave::EscapedFormFileName(const QString &name)
{
    QByteArray bytes = name.toLocal8Bit();
    // For example, a"b becomes a%22b; CR and LF are escaped too, so the header value stays on one
    // line.
    bytes.replace('"', "%22");
    bytes.replace('\r', "%0D");
    bytes.replace('\n', "%0A");
    return bytes;
}

bool CMeasureDataPrinterSave::Send(const QString &host, const QString &port, const QString &password,
                                   const QString &path)
{
    // A second reply would have the first one's end close the file it streams.
    if (m_reply)
        return false;
    // Each upload starts its own count of authentication answers.
    m_authenticationTries = 0;
    m_password = password;

    // Opened as every file the user names (a regular file only, given up when the open does not answer), once:
    // the type below is judged on this descriptor.
    auto *file = new QFile(path);
    QString why;
    if (!OpenUserFile(*file, &why)) {
        m_failureDetail = PathFailure(path, why);
        delete file;
        return false;
    }
    const QString fileName = QFileInfo(path).fileName();

    auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart namePart;
    namePart.setRawHeader("Content-Disposition", "form-data; name=\"filename\"");
    namePart.setBody(fileName.toLocal8Bit());
    form->append(namePart);

    QHttpPart filePart;
    // Both the file name and the bytes from the open device decide the Content-Type.
    const QMimeType mime = QMimeDatabase().mimeTypeForFileNameAndData(path, file);
    filePart.setRawHeader("Content-Type", mime.name().toLatin1());
    filePart.setRawHeader("Content-Disposition",
                          "form-data; name=\"fname\"; filename=\"" + EscapedFormFileName(fileName) + '"');
    filePart.setBodyDevice(file);
    file->setParent(form);
    form->append(filePart);

    QNetworkRequest request(QUrl(UploadUrl(host, port), QUrl::TolerantMode));
    m_file = file;
    m_reply = post(request, form);
    form->setParent(m_reply);
    connect(m_reply, &QNetworkReply::finished, this, &CMeasureDataPrinterSave::onFinished);
    return true;
}

void CMeasureDataPrinterSave::onAuthenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator)
{
    Q_UNUSED(reply)
    if (m_authenticationTries >= kMaxAuthenticationAnswers)
        return;
    ++m_authenticationTries;
    authenticator->setUser(QStringLiteral("admin"));
    authenticator->setPassword(m_password);
}

void CMeasureDataPrinterSave::onFinished()
{
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    // The file is closed before the result is read; m_file is only a borrowed pointer.
    if (m_file) {
        m_file->close();
        // The form owns the file; it goes with the reply.
        m_file = nullptr;
    }

    const QString body = QString::fromUtf8(reply->readAll());
    const QString errorText = reply->errorString();
    const int error = int(reply->error());

    int result = 0;
    // A transport failure heads the box with the program's own message; the network's reason goes beneath it.
    QString message = FindMessageRecord(kPrinterSaveFailedMessage).text;
    // A reply without a transport error starts as result 5, "Access Error", and keeps that only
    // when the page contains none of the known sentences. For example, a page containing "Data
    // size is too large." gives result 2.
    if (error == QNetworkReply::NoError) {
        result = 5;
        message = tr("Access Error");
        for (const ReplySentence &entry : kSentences) {
            if (body.contains(QLatin1String(entry.sentence))) {
                result = entry.result;
                message = entry.message ? tr(entry.message) : message;
                break;
            }
        }
    } else if (error == QNetworkReply::AuthenticationRequiredError) {
        result = 9;
        message = tr("Authenticator Error");
    }

    QString detail;
    // A detail exists only for a failure. It is the URL plus "HTTP <code> <reason>" when the
    // server answered, or the network error text otherwise.
    if (error != QNetworkReply::NoError || result != 0) {
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const QString reason =
            status.isValid() ? QStringLiteral("HTTP %1 %2")
                                   .arg(status.toInt())
                                   .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString())
                                   .trimmed()
                             : PlainSystemText(errorText);
        detail = reply->request().url().toString() + QStringLiteral(": ") + reason;
    }

    // Cleared before the signal, so a Finished handler can start the next Send and can already
    // read FailureDetail.
    m_reply = nullptr;
    m_failureDetail = detail;
    emit Finished(error, result, message);
    // deleteLater, because this runs inside the reply's own finished signal.
    reply->deleteLater();
}
