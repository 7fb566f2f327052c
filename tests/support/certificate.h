// A self-signed certificate and its key, made on the spot. While it lives, this process trusts it and no other.
#pragma once

#include <cstdlib>
#include <string>

#include "support/process.h"

namespace kestrune {

class TrustedCertificate {
 public:
  // `subject` is like "IP:127.0.0.1" or "DNS:localhost".
  explicit TrustedCertificate(const std::string& subject) {
    Process openssl("openssl req -x509 -newkey ed25519 -nodes -subj /CN=test -addext subjectAltName=" + subject +
                    " -out " + file().string() + " -keyout " + key().string());
    if (openssl.Wait() != 0) throw std::runtime_error(openssl.output());
    setenv("SSL_CERT_FILE", file().c_str(), /*overwrite=*/1);
  }
  ~TrustedCertificate() { unsetenv("SSL_CERT_FILE"); }

  std::filesystem::path file() const { return folder_ / "certificate.pem"; }
  std::filesystem::path key() const { return folder_ / "key.pem"; }

 private:
  TemporaryFolder folder_;
};

}  // namespace kestrune
