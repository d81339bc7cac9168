#pragma once

namespace job {

// Which way a job converts; chosen by the two direction buttons of the window.
enum class Direction { XvidToVideo, VideoToXvid };

}  // namespace job
