#pragma once
// Test helper: the merchandise screen from its template in a running scene, over the hosted shop's stand-in
// with the sample catalogue, its photos served on loopback from a folder of this test, the app's web client
// installed for them and a navigator that opens nothing.
//
//   class MyShopTest : public store::test::MerchandisingScreen {};
//   MerchandisingView& view = Open();           // the mosaic 620 wide; photos start downloading
//   ASSERT_TRUE(PumpUntil([&] { return WebImageLoading::DownloadsInFlight() == 0; }));
//   Click(At("Detail/Content/Body/Buy"));

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ImageCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/web/WebClient.h"
#include "frame/FrameComponents.h"
#include "frame/utils/RegionalSettings.h"
#include "platform/hostedshop/HostedShopSdk.h"
#include "platform/hostedshop/ShopPhotoServer.h"
#include "store/merchandise/HostedShopManager.h"
#include "store/merchandise/MerchandisingView.h"
#include "store/merchandise/MerchandisingViews.h"
#include "store/merchandise/WebImageLoading.h"
#include "store/merchandise/ZVKMerchandisingViewModel.h"
#include "store/widgets/StoreWidgets.h"
#include "tests/frame/navigation/NavigatorStub.h"
#include "tests/frame/ui/PanelScene.h"
#include "tests/support/PumpUntil.h"
#include "tests/store/merchandise/ShopCatalogueSamples.h"
#include "tests/support/TemporaryFolder.h"

namespace store::test {

class MerchandisingScreen : public frame::test::PanelScene {
public:
    static constexpr std::string_view TEMPLATE_PATH{"Presentation/Views/MerchandisingUIView"};
    static constexpr float MOSAIC_WIDTH{620.0f};

protected:
    MerchandisingScreen() {
        frame::RegisterFrameComponents();
        RegisterStoreWidgets();
        RegisterMerchandisingViews();
        frame::RegionalSettings::SetCulture("en-US");
        // The photos lie in a folder named after this test's own, so that their URLs are new to the process's
        // photo cache even when the port is one an earlier test had.
        const std::string unique = m_photos.Path().filename().string();
        for (const char* name : {"shirt-front", "cap"})
            WritePhoto(m_photos.Path() / unique / "photos" / (std::string(name) + ".png"));
        m_sdk.UseCatalogue(SampleCatalogue());
        m_sdk.SetPhotoBase(m_server.BaseUrl() + unique + "/");
    }

    // The screen, its mosaic MOSAIC_WIDTH wide, constructed and run to its first frame.
    MerchandisingView& Open() {
        engine::SceneObject& screen = engine::Instantiate(*LoadTemplate(TEMPLATE_PATH));
        auto& mosaic = dynamic_cast<engine::ui::RectTransform&>(FindIn(screen, "Mosaic").GetTransform());
        mosaic.SetSizeDelta({MOSAIC_WIDTH, mosaic.SizeDelta().y});
        m_screen = &screen;
        auto& view = *screen.GetComponent<MerchandisingView>();
        view.Construct(std::make_unique<ZVKMerchandisingViewModel>(m_navigator, m_shop));
        view.Show();
        m_runtime.Step();
        return view;
    }

    // Frames until the condition holds; false when photos never came.
    template <typename Condition> [[nodiscard]] bool PumpUntil(Condition a_condition) {
        return tests::PumpUntil([this] { m_runtime.Step(); }, a_condition);
    }
    [[nodiscard]] bool PumpUntilPhotosArrived() {
        return PumpUntil([] { return WebImageLoading::DownloadsInFlight() == 0; });
    }

    [[nodiscard]] engine::SceneObject& At(std::string_view a_path) const { return FindIn(*m_screen, a_path); }
    [[nodiscard]] bool IsShown(std::string_view a_path) const { return At(a_path).ActiveInHierarchy(); }
    [[nodiscard]] std::string Text(std::string_view a_path) const {
        return At(a_path).GetComponent<engine::ui::Label>()->Text();
    }
    [[nodiscard]] bool Interactable(std::string_view a_path) const {
        return At(a_path).GetComponent<engine::ui::Button>()->IsInteractable();
    }
    void ClickAt(std::string_view a_path) { Click(At(a_path)); }
    // The tiles, variant buttons or rows made from a template, in order.
    [[nodiscard]] std::vector<engine::SceneObject*> CopiesUnder(std::string_view a_parent,
                                                                std::string_view a_name) const {
        std::vector<engine::SceneObject*> copies;
        engine::SceneObject& parent = At(a_parent);
        for (std::size_t i = 0; i < parent.ChildCount(); ++i)
            if (parent.GetChild(i).Name() == a_name) copies.push_back(&parent.GetChild(i));
        return copies;
    }

    static void WritePhoto(const std::filesystem::path& a_file) {
        const engine::Image red{.m_width = 2, .m_height = 2, .m_pixels = std::vector<std::uint8_t>(16, 200)};
        const engine::EncodedImage png = engine::EncodePng(red);
        if (!png.m_bytes) throw std::runtime_error("the sample photo does not encode: " + png.m_error);
        std::filesystem::create_directories(a_file.parent_path());
        std::ofstream(a_file, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.m_bytes->data()),
                   static_cast<std::streamsize>(png.m_bytes->size()));
    }

    static constexpr std::string_view TILES{"Mosaic/Content"};
    static constexpr std::string_view BODY{"Detail/Content/Body/"};
    static constexpr std::string_view ROW{"Cart/Rows/Row/"};

    engine::LogCapture m_log;
    tests::TemporaryFolder m_photos;
    platform::hostedshop::ShopPhotoServer m_server{m_photos.Path()};
    engine::WebClient m_web{m_runtime.MainThread(), 1};
    WebImageLoading::WebSlot::Installation m_installedWeb{m_web};
    platform::hostedshop::HostedShopSdk m_sdk;
    std::shared_ptr<HostedShopManager> m_shop{std::make_shared<HostedShopManager>(m_sdk)};
    frame::test::NavigatorStub m_navigator;
    engine::SceneObject* m_screen{};
};

} // namespace store::test
