/*
 * Checks that a request refuses an HTTPS server whose certificate no authority has signed. The
 * test writes a fresh certificate and key, starts a server with them, and first fetches the page
 * with certificate checks turned off; that proves the server works, so the failure of the real
 * request afterwards can be put down to the certificate.
 */
#include <curl/curl.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cstdio>

#include "TestServer.h"
#include "engine/TempFolder.h"
#include "support/HttpRequest.h"

namespace {

using QZSupports::QZHttpRequest;

/// A certificate for 127.0.0.1 that signs itself, as a stranger's would, written as PEM files.
void writeSelfSignedCertificate(const std::string& certificatePath, const std::string& keyPath) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Valid from now for 3600 seconds, one hour.
    X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name, which makes the certificate self-signed. The signature
    // covers every field, so all of them are set before X509_sign.
    X509_set_issuer_name(certificate, name);
    X509_sign(certificate, key, EVP_sha256());
    std::FILE* file = std::fopen(certificatePath.c_str(), "w");
    PEM_write_X509(file, certificate);
    std::fclose(file);
    file = std::fopen(keyPath.c_str(), "w");
    PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(file);
    X509_free(certificate);
    // The certificate took its own reference to the key, so both are freed here.
    EVP_PKEY_free(key);
}

class Ended : public QZSupports::QZHttpRequestDelegate {
public:
    void requestDidFailed(QZHttpRequest*) override {
        failed = true;  // before the waiting test wakes
        gate.open();
    }
    void requestDidFinished(QZHttpRequest*) override { gate.open(); }
    Gate gate;
    std::atomic<bool> failed{false};
};

std::size_t discard(char*, std::size_t size, std::size_t count, void*) {
    // curl treats any other return value as a write error and would end the transfer.
    return size * count;
}

// The server answers anyone who does not check it; the request checks, and refuses a certificate nobody vouches for.
TEST(Https, CertificatesAreVerified) {
    TempFolder folder;
    writeSelfSignedCertificate(folder / "server.pem", folder / "server.key");
    TestServer server(
        [](httplib::Server& routes) {
            routes.Get("/hello", [](const auto&, auto& response) { response.set_content("hello", "text/plain"); });
        },
        folder / "server.pem", folder / "server.key");

    CURL* careless = curl_easy_init();
    curl_easy_setopt(careless, CURLOPT_URL, server.url("/hello").c_str());
    curl_easy_setopt(careless, CURLOPT_SSL_VERIFYPEER, 0L);
    curl_easy_setopt(careless, CURLOPT_SSL_VERIFYHOST, 0L);
    curl_easy_setopt(careless, CURLOPT_WRITEFUNCTION, discard);
    EXPECT_EQ(curl_easy_perform(careless), CURLE_OK);
    curl_easy_cleanup(careless);

    Ended ended;
    auto request = QZHttpRequest::make(server.url("/hello"), &ended);
    request->sendRequest();
    ASSERT_TRUE(ended.gate.wait());
    EXPECT_TRUE(ended.failed);
    EXPECT_EQ(request->getResponseData(), "");
    // The worker may still be returning from its call when the gate opens; waiting here lets it
    // finish before ended is destroyed.
    EXPECT_TRUE(QZSupports::QZThread::waitForWorkers(kPatience));
}

}  // namespace
