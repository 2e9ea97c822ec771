// placeholder, replaced by the headless world
