/*
 * Starts a real ShopPhotoServer on a temporary folder and asks it for files over HTTP. A second
 * folder holds a file the server must not give out, and requests that are not photos of its own
 * folder have to end in 404.
 */
#include "platform/hostedshop/ShopPhotoServer.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <httplib.h>

#include "tests/support/TemporaryFolder.h"

namespace platform::hostedshop {
namespace {

void Write(const std::filesystem::path& a_file, const std::string& a_bytes) {
    std::filesystem::create_directories(a_file.parent_path());
    std::ofstream(a_file, std::ios::binary) << a_bytes;
}

class ShopPhotoServerTest : public testing::Test {
protected:
    void SetUp() override {
        Write(m_outside.Path() / "secret.png", "secret");
        // The length is given because the bytes contain a zero, at which a plain literal would end
        // after four characters. The body check thereby also shows that binary data arrives whole.
        Write(m_photos.Path() / "photos" / "shirt.png", std::string("\x89PNG\0bytes", 10));
    }

    [[nodiscard]] httplib::Result Get(const ShopPhotoServer& a_server, const std::string& a_path) {
        // The client takes the scheme, host and port without the base's closing slash.
        std::string base = a_server.BaseUrl();
        base.pop_back();
        httplib::Client client(base);
        return client.Get(a_path);
    }

    const tests::TemporaryFolder m_outside;
    const tests::TemporaryFolder m_photos;
};

TEST_F(ShopPhotoServerTest, ServesPhotosOfItsFolderWithTheirType) {
    const ShopPhotoServer server(m_photos.Path());
    EXPECT_EQ(server.BaseUrl().rfind("http://127.0.0.1:", 0), 0u);

    const httplib::Result result = Get(server, "/photos/shirt.png");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->body, std::string("\x89PNG\0bytes", 10));
    EXPECT_EQ(result->get_header_value("Content-Type"), "image/png");
}

TEST_F(ShopPhotoServerTest, AnswersNotFoundForAnythingElse) {
    const ShopPhotoServer server(m_photos.Path());
    // Climbs out of the served folder and names the other one, which reaches the secret if both
    // folders have the same parent.
    const std::string outside = "/../" + m_outside.Path().filename().string() + "/secret.png";
    // "%2e%2e" is ".." in encoded form. c_str() gives the list a single element type, const char*.
    for (const std::string path : {"/photos/missing.png", "/photos", outside.c_str(), "/photos/%2e%2e/x.png", "/"}) {
        const httplib::Result result = Get(server, path);
        // A request without any answer stops the test here, so it is not mistaken for a 404.
        ASSERT_TRUE(result) << path;
        EXPECT_EQ(result->status, 404) << path;
    }
}

} // namespace
} // namespace platform::hostedshop
