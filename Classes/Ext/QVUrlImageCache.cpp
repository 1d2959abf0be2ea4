/*
 * Answers requests for pictures by URL with the path of a local file. A fresh file is answered
 * within the call; otherwise the request joins the URL's entry in m_downloads, whose first request
 * starts the loader. When the loader ends, its picture is stored, the entry is taken out and the
 * waiters are called in order.
 */
#include "Ext/QVUrlImageCache.h"

#include <sys/stat.h>
#include <utime.h>

#include "Core/Clock.h"
#include "Core/Files.h"
#include "Ext/QVUrlImage.h"
#include "Render/TextureCache.h"
#include "Util/CommUtil.h"
#include "Util/TimeUnits.h"

namespace Tolvane {

namespace {

constexpr int kFreshSeconds = 3 * kSecondsPerDay;

bool store(const Image& image, const std::string& path) {
    if (!image.saveToFile(path)) return false;
    // Dated by the clock that will judge its age.
    const auto now = static_cast<time_t>(Clock::now());
    // Access and modification time; isCacheExpired reads the latter.
    const utimbuf times{now, now};
    utime(path.c_str(), &times);
    TextureCache::shared()->removeTextureForKey(path);  // it would show the file's earlier picture
    return true;
}

}  // namespace

void QVUrlImageCache::loadImageAsync(const std::string& url, Callback* callback) {
    if (!callback) return;
    if (url.empty()) return callback->execute();
    if (String* path = initWithCache(url)) return callback->execute(path);

    // Creates the entry for the first request and finds it for later ones, which only add a
    // waiter.
    Download& download = m_downloads[url];
    download.waiters.emplace_back(callback);
    if (download.loader) return;
    download.loader = makeRef<QVUrlImage>();
    download.loader->startLoadImageAsync(url, Callback::create(this, &QVUrlImageCache::imageLoadCompletedCallback));
}

// The entry stays even without waiters, because doLoadCompletedCallback counts on finding it.
void QVUrlImageCache::cancelImageLoad(const std::string& url, const Ref* target) {
    const auto download = m_downloads.find(url);
    if (download == m_downloads.end()) return;
    auto& waiters = download->second.waiters;
    const auto waiter = std::ranges::find(waiters, target, &Callback::getTarget);
    if (waiter == waiters.end()) return;
    const RefPtr<Callback> releasedLast = *waiter;  // its target's destructor may come back here
    waiters.erase(waiter);
}

QVUrlImage* QVUrlImageCache::getLoader(const std::string& url) const {
    const auto download = m_downloads.find(url);
    return download == m_downloads.end() ? nullptr : download->second.loader.get();
}

std::string QVUrlImageCache::getCachePath(const std::string& url) {
    return fmt::format("{}cache_{}.png", files::writablePath(), CommUtil::getMd5Digest(url));
}

bool QVUrlImageCache::isCacheExpired(const std::string& path) {
    struct stat file {};
    // A missing file counts as expired. One aged exactly kFreshSeconds is still fresh.
    return stat(path.c_str(), &file) != 0 || Clock::now() - file.st_mtime > kFreshSeconds;
}

String* QVUrlImageCache::initWithCache(const std::string& url) const {
    const std::string path = getCachePath(url);
    return m_isCacheEnabled && !isCacheExpired(path) ? String::create(path) : nullptr;
}

void QVUrlImageCache::imageLoadCompletedCallback(QVUrlImage* image) {
    const std::string path = getCachePath(image->getImageUrl());
    // Waiters get a path and not the picture, so a picture that could not be saved is reported as
    // none.
    const bool isStored = image->getImageLoadStat() == QVUrlImage::State::Loaded && store(*image, path);
    doLoadCompletedCallback(image->getImageUrl(), isStored ? String::create(path) : nullptr);
}

void QVUrlImageCache::doLoadCompletedCallback(const std::string& url, Ref* result) {
    // Taken out first, so that a waiter who asks again starts a new download.
    const auto download = m_downloads.extract(url);
    for (Callback* waiter : download.mapped().waiters) waiter->execute(result);
}

}  // namespace Tolvane
