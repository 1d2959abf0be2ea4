/*
 * Fetches a picture over HTTP, decodes it into this image and reports the end through one
 * callback. The texture is made only when getTexture is first asked for it.
 */
#include "Ext/QVUrlImage.h"

#include "Http/HttpClient.h"
#include "Render/Texture.h"

namespace Tolvane {

void QVUrlImage::startLoadImageAsync(const std::string& url, Callback* onDone) {
    if (url.empty()) {
        if (onDone) onDone->execute(nullptr);
        return;
    }
    m_url = url;
    m_onDone = onDone;
    m_state = State::Loading;
    HttpRequest* request = HttpRequest::create(HttpRequest::Method::Get, url);
    request->setCallback(this, &QVUrlImage::onLoadCompleted);
    HttpClient::shared()->send(request);
}

void QVUrlImage::onLoadCompleted(HttpResponse* response) {
    // The body is decoded only after a successful response; a body that is no picture counts as a
    // failure too.
    const bool isPicture = response && response->succeeded() && initWithImageData(response->body);
    m_state = isPicture ? State::Loaded : State::Failed;
    // The state is set by now, as the callback may read it. The local reference keeps the callback
    // alive while it runs.
    if (const RefPtr<Callback> onDone = std::exchange(m_onDone, nullptr)) onDone->execute(this);
}

Texture* QVUrlImage::getTexture() {
    if (m_state == State::Loaded && !m_texture) {
        // A texture holds its image, so it gets a copy: otherwise the two would keep each other for ever.
        const RefPtr<Image> copy = Image::createBlank(getWidth(), getHeight());
        std::ranges::copy(getPixels(), copy->getPixels().begin());
        m_texture = Texture::createWithImage(copy);
    }
    return m_texture;
}

}  // namespace Tolvane
