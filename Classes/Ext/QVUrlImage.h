#pragma once

#include "Prelude.h"
#include "Render/Image.h"

namespace engine {
class HttpResponse;
class Texture;
}  // namespace engine

namespace Tolvane {

// One download of a picture.
class QVUrlImage : public Image {
public:
    enum class State { Idle, Loading, Loaded, Failed };

    // The callback gets this image when the download has ended either way; without a URL it gets none, at once.
    void startLoadImageAsync(const std::string& url, Callback* onDone);

    const std::string& getImageUrl() const { return m_url; }
    State getImageLoadStat() const { return m_state; }
    // None unless it has loaded.
    Texture* getTexture();

private:
    void onLoadCompleted(HttpResponse* response);

    std::string m_url;
    State m_state = State::Idle;
    RefPtr<Callback> m_onDone;
    RefPtr<Texture> m_texture;
};

}  // namespace Tolvane
