#include "commentary_sound.h"

#include <cstring>
#include <span>

CommentarySound::CommentarySound()
{
    const std::span<const std::uint8_t> commentary = platform::resourceBytes("WAVE", "SND_KOMENT");
    recording_ = commentary.data();
    size_ = commentary.size();
    buffer_ = std::make_unique<std::uint8_t[]>(size_);  // zero-filled
    player_ = std::make_unique<platform::SoundPlayer>();
}

CommentarySound::~CommentarySound()
{
    player_->stop();
    buffer_.reset();
}

void CommentarySound::play()
{
    if (size_ > 0)
        std::memcpy(buffer_.get(), recording_, size_);
    player_->play(buffer_.get(), size_);
}
