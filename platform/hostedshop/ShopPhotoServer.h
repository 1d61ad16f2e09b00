#pragma once
// Serves the shop's product photos from a folder over HTTP on the loopback interface, as the hosted shop's
// image service would from its own address.
//
//   ShopPhotoServer server("data/hostedshop");              // listens on 127.0.0.1, on a free port
//   const std::string url = server.BaseUrl() + "photos/shirt-front.png";
//
// Only catalogue photo paths (ShopCatalogue::IsPhotoPath) of regular files under the folder are answered;
// anything else is a 404, so a request never reads outside the folder. Requests are handled on the server's
// own threads; the destructor stops it and waits for them. Create and destroy it on one thread.

#include <filesystem>
#include <memory>
#include <string>

namespace platform::hostedshop {

class ShopPhotoServer final {
public:
    // Throws std::runtime_error when no loopback port can be bound.
    explicit ShopPhotoServer(std::filesystem::path a_folder);
    ShopPhotoServer(const ShopPhotoServer&) = delete;
    ShopPhotoServer& operator=(const ShopPhotoServer&) = delete;
    ~ShopPhotoServer();

    // "http://127.0.0.1:PORT/".
    [[nodiscard]] std::string BaseUrl() const;

private:
    struct Listening;

    std::unique_ptr<Listening> m_listening;
};

} // namespace platform::hostedshop
