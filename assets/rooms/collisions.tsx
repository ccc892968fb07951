<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="collisions" tilewidth="32" tileheight="32" tilecount="1" columns="1">
 <image source="solid.svg" width="32" height="32"/>
</tileset>
